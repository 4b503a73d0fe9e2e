/*
 * Works out the cell size of a card grid from its width, columns, padding and spacing. `Fit` does
 * the arithmetic, and both sizers reach it from a task spawned at start that waits first, so the
 * grid's width is read only after the delay. One sizer brings a fixed aspect, the other measures a
 * sample card. The fit is made once and does not follow later changes of size.
 */
#include "menus/prototypes/widgets/GridSizers.h"

#include "menus/collection/grids/ManualGrid.h"
#include "platform/core/Log.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace marma {

void GridSizer::Fit(float cardAspect, float spareGaps) {
  const bool phone = IsPhoneLayout(ScreenSize());
  const int columns = phone ? _preferedColumnCount : _preferedColumnCountIPad;
  const float sides = phone ? _leftRightPadding : _leftRightPaddingIPad;
  const float ends = phone ? _topBottomPadding : _topBottomPaddingIPad;
  const float spacing = phone ? _spacingXY : _spacingXYIPad;
  const float gaps = static_cast<float>(columns - 1) + (phone ? spareGaps : 0);
  // On a phone 1080 wide with 3 columns, sides of 40, spacing 30 and 2.4 spare gaps: 4.4 gaps take
  // 132, the sides 80, and each cell gets 868 / 3, about 289. The column count is a divisor and
  // must not be 0.
  const float cellWidth = (_grid->Size().x - gaps * spacing - 2 * sides) / static_cast<float>(columns);

  _grid->SetColumns(columns);
  _grid->SetPadding(sides, ends, ends);
  _grid->SetSpacing(spacing);
  _grid->SetCellSize({cellWidth, cellWidth / cardAspect});
}

Task<> CollectionCells::Adjust() {
  constexpr float kSpareGaps = 2.4f;
  co_await Delay(100ms);
  Fit(_cardAspect, kSpareGaps);
}

void GridModifier::OnStarted() {
  // The card is created only to read its size. This has to come before `Adjust`, which divides by
  // that size.
  Node& sample = *Instantiate(*_cardTemplate, this);
  _templateSize = sample.Size();
  sample.Destroy();
  Spawn(Adjust());
}

Task<> GridModifier::Adjust() {
  co_await Delay(2s);
  Fit(_templateSize.x / _templateSize.y);
  if (IsPhoneLayout(ScreenSize())) {
    Log::Info("{0}  Card Scale", _cardScale);
    // On a phone the fitted width replaces the tuned one, and `AdjustCellSize2` then works from
    // it.
    _cardWidth = _grid->CellSize().x;
  }
  // A card 300 wide in a cell of 240 gives 0.8. Until the delay has passed, `CardScale` answers
  // with the initial 1.
  _cardScale = _grid->CellSize().x / _templateSize.x;
}

void GridModifier::AdjustCellSize2() {
  const auto columns = static_cast<float>(_preferedColumnCount);
  _grid->SetPadding(_leftRightPadding, _topBottomPadding, _topBottomPadding);
  // Scaling both sides by one factor keeps the card's shape: a 300 by 420 card at width 150
  // becomes 150 by 210.
  _grid->SetCellSize(_templateSize * (_cardWidth / _templateSize.x));
  // Width 1080 with three cards of 300 and sides of 40 leaves 100 for two gaps, so 50 each. `max`
  // keeps a single column from dividing by zero.
  _grid->SetSpacing((_grid->Size().x - _cardWidth * columns - 2 * _leftRightPadding) / std::max(columns - 1, 1.f));
}

void GridModifier::FillScroll() {
  constexpr int kSampleCards = 20;
  for (int i = 0; i < kSampleCards; ++i) Instantiate(*_cardTemplate, _grid);
}

}  // namespace marma
