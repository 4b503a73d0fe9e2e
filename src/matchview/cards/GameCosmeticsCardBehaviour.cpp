/*
 * Shows a cosmetic item on a world card. The rarity selects the frame, while the item type selects
 * the portrait's placement, the icon and the type name.
 */
#include "matchview/cards/GameCosmeticsCardBehaviour.h"

#include "rules/CosmeticCardDictSo.h"

namespace marma {
namespace {

/// The catalogue places a picture in hundreds of the face's pixels.
constexpr float kPixelsPerStep = 100;

}  // namespace

void GameCosmeticsCardBehaviour::Init(const CosmeticCardSO& cardDetail, std::string playerItemId, eItemType itemType) {
  // Stored before the base takes over, because InitVisuals looks up placement and texts by this
  // type.
  _type = itemType;
  CardBehaviourBase::Init(cardDetail, std::move(playerItemId));
}

CardVisual GameCosmeticsCardBehaviour::SolveCardVisual() const {
  return MasterManagerSO::cosmeticSosDict().cosmeticsVisualDict.at(GetCardDetails().cardRarity);
}

void GameCosmeticsCardBehaviour::InitVisuals() {
  const auto& placement = MasterManagerSO::cosmeticSosDict().cosmeticTypesWorldConfigs.at(_type);
  PictureView& portrait = _face->Portrait();
  // A catalogue position of 0.5 becomes 50 pixels on the face.
  portrait.SetLocalPosition(placement.position * kPixelsPerStep);
  portrait.SetLocalRotation(placement.rotation.ToEuler());
  portrait.SetLocalScale(placement.scale);
  _face->ShowCosmetic(GetCardDetails(), Visual(), _type);
}

}  // namespace marma
