#pragma once

#include <QRectF>

#include "platform/scene/WorldNode.h"

namespace marma {

/// Looks along its own +z at the World that it stands in. Screen points are design pixels from the bottom left
/// corner, as the positions of interface nodes are, with the distance in front of the camera as their z.
class Camera : public WorldNode {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(float fieldOfView READ FieldOfView WRITE SetFieldOfView)
  Q_PROPERTY(QRectF rect READ Rect WRITE SetRect)

 public:
  static constexpr float kNearestSeen = 0.05f;

  using WorldNode::WorldNode;
  /// The camera of World::Main(), if there is one.
  static Camera* Main();

  /// From the bottom of the picture to its top, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  /// The part of the World's rectangle that is drawn into, from 0 to 1 both ways, from the bottom left corner.
  QRectF Rect() const { return _rect; }
  void SetRect(QRectF rect) { _rect = rect; }
  /// The same part in the World item's own coordinates.
  QRectF PixelRect() const;
  float Aspect() const;
  /// How many pixels a world unit takes at a distance of one unit.
  float FocalLength() const;

  Vec3 WorldToScreen(Vec3 worldPoint) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  /// The point of the plane at `z` that is seen at a point of the screen.
  Vec3 ScreenToPlane(Vec2 screenPoint, float z = 0) const;

  /// From the world to the World item's coordinates, with the distance in front of the camera as w.
  QMatrix4x4 Projection() const;

 private:
  const QQuickItem& Frame() const;

  float _fieldOfView = 60;
  QRectF _rect{0, 0, 1, 1};
};

}  // namespace marma
