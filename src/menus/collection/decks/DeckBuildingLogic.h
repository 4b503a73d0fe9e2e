#pragma once

#include <map>
#include <string>

namespace marma {

/// Copies by item id. No entry is ever 0.
using CardCounts = std::map<std::string, int>;

namespace DeckBuildingLogic {

inline void AddCard(CardCounts& cards, const std::string& id) {
  ++cards[id];
}

/// False when there is no such card.
inline bool RemoveCard(CardCounts& cards, const std::string& id) {
  const auto entry = cards.find(id);
  if (entry == cards.end()) return false;
  if (--entry->second == 0) cards.erase(entry);
  return true;
}

inline bool CheckChanges(const CardCounts& before, const CardCounts& after) {
  return before != after;
}

}  // namespace DeckBuildingLogic

}  // namespace marma
