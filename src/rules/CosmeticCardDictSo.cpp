/*
 * Looks up cosmetic items with a fallback, clears their pictures for authoring, and maps the
 * catalogue to JSON. The quaternion codec comes before the `Fields` that bind a rotation, since a
 * specialization must be declared before its first use.
 */
#include "rules/CosmeticCardDictSo.h"

#include "foundation/SingletonAsset.h"

namespace marma {

/// [x, y, z, w]
template <>
struct JsonCodec<Quaternion> {
  static Json Write(const Quaternion& q) { return std::array{q.axis.x, q.axis.y, q.axis.z, q.w}; }
  static void Read(const Json& json, Quaternion& q, JsonMode) {
    // The order must mirror `Write`: the first three numbers are the axis part and the fourth is
    // `w`.
    const auto [x, y, z, w] = json.As<std::array<float, 4>>();
    q = {{x, y, z}, w};
  }
};

std::pair<std::string, const CosmeticCardSO&> CosmeticCardDictSo::GetCosmeticsCardSoOrDefault(const std::string& itemId,
                                                                                              eItemType type) const {
  // The id returned is that of the item really shown, so a caller can tell that the default
  // stepped in.
  const std::string& shown = cosmeticsDict.ContainsKey(itemId) ? itemId : DefaultItems().at(type).front();
  return {shown, cosmeticsDict.at(shown)};
}

eItemType CosmeticCardDictSo::GetCosmeticsItemType(std::string_view itemId) {
  return ItemTypeOf(itemId).value_or(eItemType::ELSE);
}

void CosmeticCardDictSo::RemovePicturesOf(std::string_view partOfId) {
  for (auto& [id, item] : cosmeticsDict) {
    // Matches the text anywhere in the identifier, not just at its start. Entries stay in the
    // catalogue and lose only their two pictures.
    if (id.find(partOfId) == std::string::npos) continue;
    item.portrait.clear();
    item.opponentSprite.clear();
  }
}

void CosmeticTypesWorldTransform::Fields(JsonFields& field) {
  field("Position", position);
  field("Rotation", rotation);
  field("Scale", scale);
}

void CosmeticCardDictSo::Fields(JsonFields& field) {
  field("CosmeticsDict", cosmeticsDict);
  field("CosmeticsVisualDict", cosmeticsVisualDict);
  field("CosmeticTypeIcon", cosmeticTypeIcon);
  field("CosmeticTypeNames", cosmeticTypeNames);
  field("RarityBadges", rarityBadges);
  field("CosmeticTypesWorldConfigs", cosmeticTypesWorldConfigs);
  field("DefaultPattern", defaultPattern);
}

void EmoteSO::Fields(JsonFields& field) {
  field("emoteId", emoteId);
  field("visual", visual);
}

CosmeticCardDictSo& MasterManagerSO::cosmeticSosDict() {
  return SingletonAsset<CosmeticCardDictSo>::Instance();
}

}  // namespace marma
