#pragma once

#include "rules/CosmeticCardDictSo.h"

namespace marma {

/// The item's picture as its owner sees it, or the default's when the id is empty or unknown.
inline const Picture& CosmeticPortrait(const std::string& itemId, eItemType type) {
  return MasterManagerSO::cosmeticSosDict().GetCosmeticsCardSoOrDefault(itemId, type).second.portrait;
}

}  // namespace marma
