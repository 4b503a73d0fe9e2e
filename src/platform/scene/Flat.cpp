/*
 * Draws a flat's items on an inner surface whose transform is the camera's perspective boiled down
 * to 2D. A change of geometry resizes the surface, and Project recomputes the transform when its
 * inputs differ from the last ones.
 */
#include "platform/scene/Flat.h"

#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/scene/Tree.h"

namespace marma {

/// Carries a flat's pixels to where the camera sees them. Qt draws through it and hit-tests through its inverse.
class ProjectedTransform : public QQuickTransform {
 public:
  explicit ProjectedTransform(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

  void Set(const QTransform& transform) {
    if (transform == _transform) return;
    _transform = transform;
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_transform); }

 private:
  QTransform _transform;
};

Flat::Flat(QQuickItem* parent)
    : WorldNode(parent), _surface(new Surface(*this)), _projected(new ProjectedTransform(*_surface)) {
  _surface->setParentItem(this);
}

QQmlListProperty<QObject> Flat::Content() {
  return _surface->property("data").value<QQmlListProperty<QObject>>();
}

void Flat::geometryChange(const QRectF& now, const QRectF& before) {
  WorldNode::geometryChange(now, before);
  _size = Size();
  _surface->setSize(now.size());
}

Vec2 Flat::WorldSize() const {
  const Vec3 scale = WorldScale();
  return {std::abs(Size().x * scale.x) / _pixelsPerUnit, std::abs(Size().y * scale.y) / _pixelsPerUnit};
}

bool Flat::IsFacing(Vec3 eye, const WorldPlacement& placement) {
  // The front is seen when the flat's z axis points away from the eye: with the eye at z = -10, an
  // unturned flat at z = 0 gives 10.
  return QVector3D::dotProduct(placement.orientation * QVector3D(0, 0, 1), ToQt(placement.position - eye)) >= 0;
}

bool Flat::Project(const Sight& sight, const Placed& placed) {
  const Projected now{sight.stamp, placed.stamp, _size, _pixelsPerUnit, _side};
  // A result of false is remembered too, so an unseen flat is not worked out again either.
  if (now != _lastProjected) {
    _lastProjected = now;
    _lastSeen = ProjectAnew(sight, placed.placement);
  }
  return _lastSeen;
}

bool Flat::ProjectAnew(const Sight& sight, const WorldPlacement& placement) {
  if (_side != Side::Both && IsFacing(sight.eye, placement) != (_side == Side::Front)) return false;

  QMatrix4x4 matrix = sight.projection * placement.matrix;
  const float distance = matrix(3, 3);
  // This w belongs to the flat's centre; the check also keeps zero and negative values out of the
  // division below.
  if (distance < Camera::kNearestSeen) return false;
  // Pixels become units and y turns upwards, so at 100 per unit a pixel is 0.01 units; Back also
  // mirrors x.
  matrix.scale((_side == Side::Back ? -1 : 1) / _pixelsPerUnit, -1 / _pixelsPerUnit);
  matrix.translate(-_size.x / 2, -_size.y / 2);

  // With w = 1 at its centre, a flat that squarely faces the camera has a plain 2D transform.
  const QTransform transform = (matrix / distance).toTransform();
  // On false the previous transform stays in place, so only the result tells that the flat is
  // unseen.
  if (!transform.isInvertible()) return false;
  _projected->Set(transform);
  return true;
}

}  // namespace marma
