#pragma once

#include "matchview/cards/CardBehaviourBase.h"
#include "matchview/cards/CardFace.h"
#include "platform/scene/WorldNode.h"

namespace marma {

/// A cosmetic item as a card in the world, as it comes out of a pack.
class GameCosmeticsCardBehaviour : public WorldNode, public CardBehaviourBase<CosmeticCardSO> {
  Q_OBJECT
  QML_NAMED_ELEMENT(GameCosmeticsCardBehaviourBase)
  PART(CardFace, face)

 public:
  using WorldNode::WorldNode;

  void Init(const CosmeticCardSO& cardDetail, std::string playerItemId, eItemType itemType);

 private:
  CardVisual SolveCardVisual() const override;
  void InitVisuals() override;

  eItemType _type = eItemType::ELSE;
};

}  // namespace marma
