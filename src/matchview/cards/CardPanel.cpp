/*
 * Opens a large view of a card when a board card is pressed, and closes it from a button. A press
 * first fills the card and its keyword tiles, then spawns the opening animation, which relies on
 * the tile count found while filling.
 */
#include "matchview/cards/CardPanel.h"

#include "matchview/cards/GameCardInteractable.h"
#include "rules/CardsSosList.h"
#include "shell/navigation/NavigationSettings.h"

namespace marma {

void Description::UpdatedDescription(const EffectsActionIconDetails& details) {
  _descriptionImage->SetPicture(details.completeSprite);
  _keyword->SetText(details.name);
  _meaning->SetText(details.description);
}

void CardPanel::OnEnabled() {
  const float matchSpeed = MasterManagerSO::matchAnimationSettingsSO().matchSpeed;
  // Durations are divided by the match speed: at speed 2 a tile takes 50 ms instead of 100.
  _panelTime = Seconds(MasterManagerSO::navSettings().panelBaseAnimationDuration) / matchSpeed;
  _tileTime = Seconds(100ms) / matchSpeed;
  GameCardInteractable::OnCardPressed.Subscribe(WhileEnabled(), [this](int cardId) { CardPressHandler(cardId); });
  _closeButton->Clicked.Subscribe(WhileEnabled(), [this] { CloseCardPanel(); });
}

void CardPanel::CardPressHandler(int cardId) {
  UpdateVisuals(cardId);
  Spawn(OpenPanel());
}

void CardPanel::UpdateVisuals(int cardId) {
  const ActionCardSO& card = MasterManagerSO::GetActionCardSo(cardId);
  // The type ELSE keeps the blueprint layer off.
  _card->Init(card, {}, eItemType::ELSE);
  // Limited by the tiles at hand: a card with five icons and a panel with three tiles shows the
  // first three.
  _numberOfDescriptors = std::min<qsizetype>(std::ssize(card.iconsEnums), _descriptionsList.size());
  for (qsizetype i = 0; i < _numberOfDescriptors; ++i) {
    _descriptionsList[i]->UpdatedDescription(MasterManagerSO::cardsSOsList().effectsActionIcons.at(card.iconsEnums[i]));
  }
}

Task<> CardPanel::OpenPanel() {
  _cardPanelParent->SetActive(true);
  _opening = Sequence(*this).Append(Tween::Scale(*_scaledPanel, 1).From(0).For(_panelTime));
  for (qsizetype i = 0; Description * tile : _descriptionsList) {
    tile->SetActive(i++ < _numberOfDescriptors);
    _opening.Append(Tween::Scale(*tile, 1).From(0).For(_tileTime));
  }
  co_await _opening;
}

Task<> CardPanel::ClosePanel() {
  // An opening still under way scales the same nodes, so it must stop before they are shrunk.
  _opening.Kill();
  const Sequence closing = Sequence(*this).Append(Tween::Scale(*_scaledPanel, 0).For(_panelTime));
  for (Description* tile : _descriptionsList) closing.Append(Tween::Scale(*tile, 0).From(1).For(_tileTime));
  co_await closing;
  // Switched off only after the animation, which would otherwise not be seen.
  _cardPanelParent->SetActive(false);
}

}  // namespace marma
