#pragma once

#include "platform/core/Json.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/core/Task.h"
#include "platform/ui/LayoutGroup.h"

namespace marma {

MARMA_ENUM(eGridType, Card, BlueprintShopItem, Pack);

/// How one kind of grid shares out its width.
struct GridSetting {
  /// Only its proportions count.
  struct ItemRect {
    float width = 1;
    float height = 1;

    void Fields(JsonFields& field);
  };

  ItemRect itemRect;
  int columnNumber = 1;
  int rightLeftPadding = 0;
  int topPadding = 0;
  int bottomPadding = 0;
  float spacing = 0;

  void Fields(JsonFields& field);
};

struct GridSettingSo {
  static constexpr auto kFile = "grids.json";

  SerializableDictionary<eGridType, std::vector<GridSetting>> gridSettingsDict;

  void Fields(JsonFields& field) { field("GridSettingsDict", gridSettingsDict); }
};

/// A grid whose cells grow or shrink until its columns fill its width.
class FlexibleGrid : public GridGroup {
  Q_OBJECT
  QML_ELEMENT
  TUNING(QString, gridType, "Card")

 public:
  using GridGroup::GridGroup;

 private:
  void OnCreated() override;
  void OnEnabled() override { Spawn(AdjustAtEndOfFrame()); }
  Task<> AdjustAtEndOfFrame();
  void Adjust();

  GridSetting _gridSetting;
};

}  // namespace marma
