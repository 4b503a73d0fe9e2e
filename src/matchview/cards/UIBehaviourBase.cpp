/*
 * Binds catalogue records to the interface's item views. Each view gets its record and type
 * through Init, and the subclasses choose the frame and fill the face from them.
 */
#include "matchview/cards/UIBehaviourBase.h"

#include <algorithm>

#include "rules/CardsSosList.h"
#include "rules/CosmeticCardDictSo.h"

namespace marma {

void UIBehaviourBase::Init(const CardSO& cardDetail, std::string playerItemId, eItemType type) {
  _type = type;
  CardBehaviourBase::Init(cardDetail, std::move(playerItemId));
}

const ActionCardSO& UIActionCardBehaviour::GetActionCard() const {
  // Matched by name, not by id, so a blueprint record finds the action card whose name it shares.
  const std::string& name = GetCardDetails().name;
  const auto& cards = MasterManagerSO::cardsSOsList().actionCards;
  const auto card = std::ranges::find(cards, name, &ActionCardSO::name);
  if (card == cards.end()) throw std::out_of_range(name + " is not an action card.");
  return *card;
}

void UIActionCardBehaviour::OnCreated() {
  // The default of -1 means that the card waits for a later Init; 0 is already a real id.
  if (_cardId >= 0) Init(MasterManagerSO::GetActionCardSo(_cardId), {}, eItemType::ELSE);
}

CardVisual UIActionCardBehaviour::SolveCardVisual() const {
  return MasterManagerSO::cardsSOsList().GetVisual(GetActionCard());
}

void UIActionCardBehaviour::InitVisuals() {
  _face->ShowAction(GetActionCard(), Visual());
  _blueprintLayer->SetActive(Type() == eItemType::BLUEPRINT);
}

CardVisual CosmeticCardBehaviour::SolveCardVisual() const {
  return MasterManagerSO::cosmeticSosDict().cosmeticsVisualDict.at(GetCardDetails().cardRarity);
}

}  // namespace marma
