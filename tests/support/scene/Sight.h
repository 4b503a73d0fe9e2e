#pragma once

#include <QQuickItem>
#include <optional>
#include <string>

#include "platform/core/Math.h"

// What a player can see and touch, judged from the scene as it was last laid out.
namespace marma::testing {

/// Visible and not faded out, though perhaps off the screen or scrolled away.
bool IsShown(QQuickItem& item);
/// Shown, and at least partly in view. It may lie under something else.
bool IsSeen(QQuickItem& item);
std::string SeenText(QQuickItem& root);

Vec2 CentreOf(const QQuickItem& item);
const QQuickItem* ClippingAncestor(const QQuickItem& item);

/// Where a touch reaches an item, or else what prevents it.
struct Reach {
  std::optional<Vec2> point;
  std::string obstacle;
};
Reach TryToReach(QQuickItem& item);

}  // namespace marma::testing
