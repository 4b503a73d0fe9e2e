#pragma once

#include <map>
#include <string>
#include <utility>

#include "foundation/MasterManagerSO.h"
#include "platform/core/Math.h"
#include "rules/CardSO.h"
#include "rules/ItemTypes.h"

namespace marma {

/// Where the picture of one kind of item sits on its card.
struct CosmeticTypesWorldTransform {
  Vec3 position;
  Quaternion rotation;
  Vec3 scale = Vec3::All(1);

  void Fields(JsonFields& field);
};

/// The catalogue of everything a player can own that is not played.
struct CosmeticCardDictSo {
  static constexpr std::string_view kFile = "cosmetics.json";

  SerializableDictionary<std::string, CosmeticCardSO> cosmeticsDict;  ///< By item identifier.
  SerializableDictionary<eCardRarity, CardVisual> cosmeticsVisualDict;
  SerializableDictionary<eItemType, Picture> cosmeticTypeIcon;
  SerializableDictionary<eItemType, std::string> cosmeticTypeNames;
  SerializableDictionary<eCardRarity, Picture> rarityBadges;
  SerializableDictionary<eItemType, CosmeticTypesWorldTransform> cosmeticTypesWorldConfigs;
  Picture defaultPattern;

  /// The item with its identifier, or the first free item of that kind when the identifier is empty or unknown.
  std::pair<std::string, const CosmeticCardSO&> GetCosmeticsCardSoOrDefault(const std::string& itemId,
                                                                            eItemType type) const;
  /// `ELSE` for an identifier of no known kind.
  static eItemType GetCosmeticsItemType(std::string_view itemId);

  // Authoring: the commands of marma-content. They clear the pictures of the pitches, or of everything.
  void RemovePlaygrounds() { RemovePicturesOf("PLAYGROUND"); }
  void RemoveAllReferences() { RemovePicturesOf(""); }

  void Fields(JsonFields& field);

 private:
  void RemovePicturesOf(std::string_view partOfId);
};

/// An item's data in the economy's configuration.
struct CosmeticsData {
  eCardRarity rarity = eCardRarity::Common;

  void Fields(JsonFields& field) { field("Rarity", rarity); }
};

struct EmoteSO {
  int emoteId = 0;
  Picture visual;

  void Fields(JsonFields& field);
};

struct EmoteSO_List {
  std::map<int, EmoteSO> emotesDictionary;

  void Fields(JsonFields& field) { field("emotesDictionary", emotesDictionary); }
};

}  // namespace marma
