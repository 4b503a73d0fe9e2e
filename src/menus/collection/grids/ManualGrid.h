#pragma once

#include "platform/core/Task.h"
#include "platform/scene/Node.h"

namespace marma {

/// A wider screen is laid out as a tablet's.
constexpr bool IsPhoneLayout(Vec2 screenSize) {
  return screenSize.x / screenSize.y < 0.65f;
}

/// Works out a place for each card of a card set, in rows from the top left, measured from its own centre.
class ManualGrid : public Node {
  Q_OBJECT
  QML_ELEMENT
  /// Centres a full set between the top and the bottom.
  TUNING(bool, centerAlignment, false)
  TUNING(int, columnsMobile, 4)
  TUNING(float, spacingMobile, 28)
  TUNING(float, paddingMobile, 48)
  TUNING(int, columnsTablet, 6)
  TUNING(float, spacingTablet, 28)
  TUNING(float, paddingTablet, 48)

 public:
  using Node::Node;

  Vec2 GetNextPos();
  /// The same for a card that will move up when one before it leaves.
  Vec2 GetNextPosCard(Node& card);
  /// Closes the gap that the card leaves.
  void ReArrgangeCards(Node& card);

  void SettingParams(bool isPhone);
  void AdjustStartPos(float totalHeight);
  /// What the card template must be scaled by to fill a place.
  float GetScale() const { return _newScale; }

 private:
  void OnEnabled() override;
  void OnStarted() override;
  Task<> DelayThenAdjustSize();
  void AdjustGrid();

  int _columns = 1;
  float _spacing = 0;
  float _padding = 0;
  Vec2 _templateSize{1, 1};
  Vec2 _cardSize{};
  Vec2 _startPos{};
  float _newScale = 1;
  int _index = 0;
  std::vector<Weak<Node>> _cards;
};

}  // namespace marma
