/*
 * Maps a rectangle's corners to the screen and judges from those four points how much of it is
 * visible and how far it should shift.
 */
#include "platform/scene/NodeExtensions.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Stage.h"
#include "platform/scene/World.h"

namespace marma::ExtensionMethods {

std::array<Vec2, 4> ScreenCorners(Node& rectangle) {
  // Runs a pending polish now, so that the mapping does not start from a state the world has yet
  // to update.
  if (auto* world = rectangle.FindInParents<World>()) world->ensurePolished();
  // A flat's projection sits on its surface, and the flat item itself would map without it.
  const QQuickItem& drawn = qobject_cast<Flat*>(&rectangle) ? *rectangle.Body() : rectangle;
  const auto onScreen = [&](QPointF corner) {
    // Rounding on the way through the window must not push a corner off the edge that it lies on.
    constexpr float kSteps = 256;
    const Vec2 point = Stage::Current().ToScreen(drawn.mapToScene(corner));
    // A corner at -0.001 is -0.256 steps and rounds to zero, which counts as on the screen.
    return Vec2{std::round(point.x * kSteps) / kSteps, std::round(point.y * kSteps) / kSteps};
  };
  const QRectF area = drawn.boundingRect();
  return {onScreen(area.bottomLeft()), onScreen(area.topLeft()), onScreen(area.topRight()),
          onScreen(area.bottomRight())};
}

int CountCornersVisibleFrom(Node& rectangle) {
  const Vec2 screen = ScreenSize();
  return static_cast<int>(std::ranges::count_if(ScreenCorners(rectangle), [&](Vec2 corner) {
    return corner.x >= 0 && corner.x < screen.x && corner.y >= 0 && corner.y < screen.y;
  }));
}

bool IsFullyVisibleFrom(Node& rectangle) {
  return CountCornersVisibleFrom(rectangle) == 4;
}

bool IsVisibleFrom(Node& rectangle) {
  return CountCornersVisibleFrom(rectangle) > 0;
}

Vec3 GetGUIElementOffset(Node& rectangle) {
  const Vec2 screen = ScreenSize();
  Vec3 offset{};
  // Corners at x = -40 and 160 give a shift of 40; on a screen 1000 wide, 900 and 1030 give -30.
  for (const Vec2 corner : ScreenCorners(rectangle)) {
    if (corner.x < 0) offset.x = -corner.x;
    if (corner.x > screen.x) offset.x = screen.x - corner.x;
    if (corner.y < 0) offset.y = -corner.y;
    if (corner.y > screen.y) offset.y = screen.y - corner.y;
  }
  return offset;
}

}  // namespace marma::ExtensionMethods
