/*
 * Maps points between the world and the screen. The camera's share of the World item gives a pixel
 * rectangle, its height and the field of view give the focal length, and both directions of the
 * mapping rest on these. All of it is worked out anew on each call.
 */
#include "platform/scene/Camera.h"

#include <QtMath>

#include "platform/scene/Stage.h"
#include "platform/scene/World.h"

namespace marma {

Camera* Camera::Main() {
  const World* world = World::Main();
  return world ? &world->GetCamera() : nullptr;
}

const QQuickItem& Camera::Frame() const {
  const Node* world = FindInParents<World>();
  return world ? *world : Stage::Current().Root();
}

QRectF Camera::PixelRect() const {
  const QSizeF frame = Frame().size();
  // The setting counts up from the bottom, items count down from the top: y 0 and height 0.25 in a
  // frame 400 high start at 300.
  return {_rect.x() * frame.width(), (1 - _rect.y() - _rect.height()) * frame.height(), _rect.width() * frame.width(),
          _rect.height() * frame.height()};
}

float Camera::Aspect() const {
  const QRectF pixels = PixelRect();
  return pixels.isEmpty() ? 1 : static_cast<float>(pixels.width() / pixels.height());
}

float Camera::FocalLength() const {
  return static_cast<float>(PixelRect().height()) / 2 / std::tan(qDegreesToRadians(_fieldOfView) / 2);
}

QMatrix4x4 Camera::Projection() const {
  const float focal = FocalLength();
  // The last row puts the depth in w. With a focal length of 500, a point 1 unit aside at depth 5
  // lands 100 pixels from the centre.
  const QVector2D centre(PixelRect().center());
  // clang-format off
  QMatrix4x4 projection(focal, 0,      centre.x(), 0,
                        0,     -focal, centre.y(), 0,
                        0,     0,      0,          0,
                        0,     0,      1,          0);
  // clang-format on
  projection.rotate(Orientation().conjugated());
  // Both calls multiply from the right, so a point is moved first and turned after.
  projection.translate(-ToQt(Position()));
  return projection;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const QVector4D seen = Projection().map(QVector4D(ToQt(worldPoint), 1));
  const Vec2 point = Stage::Current().ToScreen(Frame().mapToScene(seen.toVector2DAffine().toPointF()));
  return {point.x, point.y, seen.w()};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const QPointF point = Frame().mapFromScene(Stage::Current().ToWindow({screenPoint.x, screenPoint.y}));
  const QVector2D slope = QVector2D(point - PixelRect().center()) / FocalLength();
  return Position() + FromQt(Orientation() * (QVector3D(slope.x(), -slope.y(), 1) * screenPoint.z));
}

Vec3 Camera::ScreenToPlane(Vec2 screenPoint, float z) const {
  const Vec3 eye = Position();
  const Vec3 direction = ScreenToWorld({screenPoint.x, screenPoint.y, 1}) - eye;
  // A ray parallel to the plane gives the eye itself. From z -10 to plane 0, a direction z of 1 is
  // stretched 10 times.
  return direction.z == 0 ? eye : eye + direction * ((z - eye.z) / direction.z);
}

}  // namespace marma
