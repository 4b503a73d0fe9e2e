/*
 * Hands out positions for cards in rows, after measuring the card template and fitting it to the
 * node's width. OnStarted leads, two seconds later, to SettingParams and then AdjustGrid; until
 * both have run, scale and spacing hold only their initial values. A shared counter gives each
 * caller the next place, and a card that leaves the deck restarts it so that the tracked cards
 * close up.
 */
#include "menus/collection/grids/ManualGrid.h"

#include "foundation/UIObservers.h"
#include "matchview/cards/UIBehaviourBase.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "rules/CardFactorySO.h"

namespace marma {

void ManualGrid::OnEnabled() {
  UIObservers::OnRemovingCardFromDeck.Subscribe(
      WhileEnabled(), [this](int, int, UIActionCardBehaviour& card) { ReArrgangeCards(card); });
}

void ManualGrid::OnStarted() {
  Node& sample = *Instantiate(MasterManagerSO::cardFactorySO().uiActionCard, this);
  _templateSize = sample.Size();
  sample.Destroy();
  Spawn(DelayThenAdjustSize());
}

Task<> ManualGrid::DelayThenAdjustSize() {
  co_await Delay(2s);
  SettingParams(IsPhoneLayout(ScreenSize()));
  AdjustGrid();
}

void ManualGrid::SettingParams(bool isPhone) {
  _columns = isPhone ? _columnsMobile : _columnsTablet;
  _spacing = isPhone ? _spacingMobile : _spacingTablet;
  _padding = isPhone ? _paddingMobile : _paddingTablet;
}

void ManualGrid::AdjustGrid() {
  // A width of 1080 with 4 columns, spacing 28 and padding 48 leaves (1080 - 96 - 84) / 4 = 225
  // for a card.
  const float cardWidth = (Size().x - 2 * _padding - _spacing * (_columns - 1)) / _columns;
  _newScale = cardWidth / _templateSize.x;
  _cardSize = {cardWidth, _templateSize.y * _newScale};
  _startPos = {(_cardSize.x - Size().x) / 2 + _padding, (Size().y - _cardSize.y) / 2 - _padding};
  if (_centerAlignment) AdjustStartPos(Size().y);
}

void ManualGrid::AdjustStartPos(float totalHeight) {
  // Rounds up: 10 cards in 4 columns give 13 / 4 = 3 rows.
  const int rows = (MasterManagerSO::matchSettingsSO().deckSize + _columns - 1) / _columns;
  _startPos.y -= (totalHeight - (_cardSize.y * rows + 2 * _padding + _spacing * (rows - 1))) / 2;
}

Vec2 ManualGrid::GetNextPos() {
  const auto [row, column] = std::div(_index++, _columns);
  return {_startPos.x + (_spacing + _cardSize.x) * column, _startPos.y - (_spacing + _cardSize.y) * row};
}

Vec2 ManualGrid::GetNextPosCard(Node& card) {
  _cards.emplace_back(&card);
  return GetNextPos();
}

void ManualGrid::ReArrgangeCards(Node& card) {
  // Destroyed cards go too, which lets the loop below use each entry unchecked. After it, the
  // counter stands at the first free place.
  std::erase_if(_cards, [&card](const Weak<Node>& placed) { return !placed || placed.Get() == &card; });
  _index = 0;
  for (const Weak<Node>& placed : _cards) {
    const Vec2 place = GetNextPos();
    placed->SetLocalPosition({place.x, place.y, 0});
  }
}

}  // namespace marma
