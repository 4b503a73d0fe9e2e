#pragma once

#include <map>

#include "foundation/CloudResponse.h"

namespace marma {

inline constexpr int kBlueprintsPerCard = 10;

/// The data of "ConvertToCard": the new card's item id under "card".
using CraftedCard = std::map<std::string, std::string>;
/// The data of "DissolveItems": the ids that were refused, and the TIFO gained for the others.
using DissolveOutcome = CloudPair<std::vector<std::string>, int>;
/// The data of "OpenPack": the item ids of three action cards, and of two cosmetics.
using PackContents = CloudPair<std::vector<std::string>, std::vector<std::string>>;

}  // namespace marma
