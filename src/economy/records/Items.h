#pragma once

#include "rules/ItemTypes.h"

namespace marma {

/// The names are the economy service's currency ids.
MARMA_ENUM(eCurrency, COIN, GEM, TIFO, TICKET);

/// Whether every player has this item for free.
bool IsDefaultItem(std::string_view itemId);
/// The item that stands in wherever one of that type is missing.
const std::string& FirstDefault(eItemType type);

/// Whether an item definition is a season's prize.
bool IsLeaderboardToken(std::string_view definitionId);

}  // namespace marma
