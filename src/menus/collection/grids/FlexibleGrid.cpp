/*
 * Sizes a grid's cells from its width and the settings for its grid type. OnCreated picks the
 * setting and adjusts once, and each enabling adjusts again at the end of the frame, when the
 * width may be different.
 */
#include "menus/collection/grids/FlexibleGrid.h"

#include "foundation/MasterManagerSO.h"
#include "foundation/SingletonAsset.h"

namespace marma {
namespace {

constexpr Vec2 kCellWithoutRoom{250, 400};

}  // namespace

void GridSetting::ItemRect::Fields(JsonFields& field) {
  field("width", width);
  field("height", height);
}

void GridSetting::Fields(JsonFields& field) {
  field("itemRect", itemRect);
  field("columnNumber", columnNumber);
  field("rightLeftPadding", rightLeftPadding);
  field("topPadding", topPadding);
  field("bottomPadding", bottomPadding);
  field("spacing", spacing);
}

GridSettingSo& MasterManagerSO::GridSettings() {
  return SingletonAsset<GridSettingSo>::Instance();
}

void FlexibleGrid::OnCreated() {
  const eGridType type = ParseEnum<eGridType>(FromQt(_gridType)).value();
  _gridSetting = MasterManagerSO::GridSettings().gridSettingsDict.at(type).at(0);
  // Cards that join before the first frame ends would otherwise be painted at one size and then at another.
  Adjust();
}

Task<> FlexibleGrid::AdjustAtEndOfFrame() {
  co_await EndOfFrame();
  Adjust();
}

void FlexibleGrid::Adjust() {
  const auto& [item, columns, sides, top, bottom, spacing] = _gridSetting;
  // Width 1000 with 3 columns, spacing 20 and sides 30 gives (1000 - 40 - 60) / 3 = 300. An item
  // of 2 by 3 then makes the cell 300 by 450.
  const float cellWidth = (Size().x - spacing * (columns - 1) - 2 * sides) / columns;
  // When gaps and sides exceed the width, only the cell size is set.
  if (cellWidth < 0) return SetCellSize(kCellWithoutRoom);
  SetColumns(columns);
  SetCellSize({cellWidth, cellWidth * item.height / item.width});
  SetSpacing(spacing);
  SetPadding(sides, top, bottom);
}

}  // namespace marma
