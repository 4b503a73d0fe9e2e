/*
 * Draws a board card and switches its outline, lock and dragging together according to its play
 * state. Each change of state starts by clearing the previous one, so lock and outline do not mix.
 * The touch target reads the drag flag set here.
 */
#include "matchview/cards/GameActionCardBehaviour.h"

#include "matchview/cards/ColorsSO.h"
#include "platform/scene/Templates.h"
#include "rules/CardFactorySO.h"

namespace marma {
namespace {

// NotPlayable has no outline and would throw here; UpdateShader returns before asking for one.
eColor OutlineOf(CardPlayState state) {
  switch (state) {
    case CardPlayState::NotActivated: return eColor::NonActivated;
    case CardPlayState::Playable: return eColor::PlayableCard;
    case CardPlayState::Activated: return eColor::Activated;
    default: throw std::out_of_range("state");
  }
}

}  // namespace

GameActionCardBehaviour& GameActionCardBehaviour::Create(WorldNode& parent) {
  return *Instantiate<GameActionCardBehaviour>(MasterManagerSO::cardFactorySO().gameActionCard, &parent);
}

void GameActionCardBehaviour::InitVisuals() {
  _face->ShowAction(GetCardDetails(), Visual());
  // The back comes from the card's own record and replaces any picture set while the card was
  // blank.
  SetCardBack(GetCardDetails().back);
}

void GameActionCardBehaviour::ShowOutline(Color color) {
  _cardOutline->SetTint(color);
  _cardOutline->SetActive(true);
}

void GameActionCardBehaviour::HideDescriptionAndBack() {
  _face->DescriptionSprite().SetActive(false);
  _cardBack->SetActive(false);
}

void GameActionCardBehaviour::UpdateShader(CardPlayState state) {
  ClearShaderAndStopDragging();
  if (state == CardPlayState::NotPlayable) {
    _cardLock->SetActive(true);
    return;
  }
  ShowOutline(MasterManagerSO::MatchColorsSo().colorsDict.at(OutlineOf(state)));
  _interactable->EnableDrag = true;
}

void GameActionCardBehaviour::ClearShaderAndStopDragging() {
  _cardOutline->SetActive(false);
  _cardLock->SetActive(false);
  _interactable->EnableDrag = false;
}

void GameActionCardBehaviour::PlayAnimation(std::string_view clip) {
  // A discarded card gets its burn mask and loses outline, lock and dragging before the clip
  // starts, so it cannot begin a new drag while it burns.
  if (clip == kDiscardAnimation) {
    _burnMask->SetActive(true);
    ClearShaderAndStopDragging();
  }
  _animator->Play(clip);
}

}  // namespace marma
