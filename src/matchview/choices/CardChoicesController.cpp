/*
 * Lays out the offered cards in a centred row and fills them. Options and cards are parallel
 * lists, so one index addresses both.
 */
#include "matchview/choices/CardChoicesController.h"

#include "matchview/cards/ColorsSO.h"

namespace marma {

void CardChoicesController::UpdatePositions(bool isMainPlayer, int count) {
  // Centres the row on zero: three cards at a spacing of 3 stand at -3, 0 and 3, two at -1.5 and
  // 1.5.
  const float firstX = -_incrementValue * (count - 1) / 2;
  for (int i = 0; i < _options.size(); ++i) {
    _options[i]->SetActive(i < count);
    _options[i]->SetLocalPosition({firstX + i * _incrementValue, ChoiceParameters::RowY(isMainPlayer), 0});
  }
}

void CardChoicesController::UpdateChoiceContent(const ChoiceParameters& choiceParams) {
  const auto& colors = MasterManagerSO::MatchColorsSo().colorsDict;
  const Color owner = colors.at(choiceParams.isTheAffectedMain ? eColor::Red : eColor::Blue);
  for (int i = 0; i < std::min<qsizetype>(_options.size(), std::ssize(choiceParams.choices)); ++i) {
    const ActionCardSO& card = MasterManagerSO::GetActionCardSo(choiceParams.choices[i]);
    _options[i]->SetChoiceId(card.cardID);
    // Only the main player's cards get their record; the opponent's show just an outline and a
    // back.
    if (choiceParams.isMainPlayer) _choiceCards[i]->Init(card);
    _choiceCards[i]->ShowOutline(owner);
    Turn(*_options[i], choiceParams.isMainPlayer);
  }
}

void CardChoicesController::SetCardBackSprite(const Picture& back) {
  for (GameActionCardBehaviour* card : _choiceCards) card->SetCardBack(back);
}

}  // namespace marma
