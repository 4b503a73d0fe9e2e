#pragma once

#include "platform/core/Task.h"
#include "platform/ui/LayoutGroup.h"

// The sizers of the card grids that came before `FlexibleGrid`.
namespace marma {

/// Fits a grid's cells to its width, by one set of measures on a phone and another on a tablet.
class GridSizer : public Node {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  PART(GridGroup, grid)
  TUNING(float, topBottomPadding, 40)
  TUNING(float, leftRightPadding, 40)
  TUNING(float, spacingXY, 30)
  TUNING(int, preferedColumnCount, 3)
  TUNING(float, topBottomPaddingIPad, 40)
  TUNING(float, leftRightPaddingIPad, 60)
  TUNING(float, spacingXYIPad, 30)
  TUNING(int, preferedColumnCountIPad, 5)

  /// Sets the padding, spacing and cells. On a phone, room is left for that many more gaps than there are.
  void Fit(float cardAspect, float spareGaps = 0);
};

class CollectionCells : public GridSizer {
  Q_OBJECT
  QML_ELEMENT
  /// Width over height.
  TUNING(float, cardAspect, 5.f / 7)

  void OnStarted() override { Spawn(Adjust()); }
  Task<> Adjust();
};

/// Takes the cells' shape from a card, and knows how much that card must be scaled to fill one.
class GridModifier : public GridSizer {
  Q_OBJECT
  QML_ELEMENT
  PART(QQmlComponent, cardTemplate)
  TUNING(float, cardWidth, 300)

 public:
  /// -1 for any grid but its own.
  float CardScale(const Node& grid) const { return &grid == _grid ? _cardScale : -1; }
  /// Keeps the cards at `cardWidth`, and spreads what room is left between them.
  void AdjustCellSize2();
  /// Twenty cards, to judge the layout by.
  void FillScroll();

 private:
  void OnStarted() override;
  Task<> Adjust();

  Vec2 _templateSize;
  float _cardScale = 1;
};

}  // namespace marma
