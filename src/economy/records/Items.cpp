/*
 * Answers questions about item ids from the table of default items and from how an id is spelled.
 */
#include "economy/records/Items.h"

#include <algorithm>

namespace marma {

bool IsDefaultItem(std::string_view itemId) {
  return std::ranges::any_of(DefaultItems(),
                             [itemId](const auto& ofType) { return std::ranges::count(ofType.second, itemId) > 0; });
}

const std::string& FirstDefault(eItemType type) {
  return DefaultItems().at(type).front();
}

bool IsLeaderboardToken(std::string_view definitionId) {
  // An id that has an item type is ruled out first, whatever its spelling.
  return !ItemTypeOf(definitionId) && definitionId.starts_with("LEADERBOARD") &&
         definitionId.find("TOKEN") != std::string_view::npos;
}

}  // namespace marma
