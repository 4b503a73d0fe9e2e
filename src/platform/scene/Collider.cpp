/*
 * Keeps a touch area at the size of the flat's rectangle and tests world points against that
 * rectangle, so that a point can be matched to a collider.
 */
#include "platform/scene/Collider.h"

#include <QPolygonF>

#include "platform/scene/World.h"

namespace marma {

Collider::Collider(QQuickItem* parent) : Flat(parent), _touch(new TouchArea(Flat::Body())) {}

void Collider::geometryChange(const QRectF& now, const QRectF& before) {
  Flat::geometryChange(now, before);
  _touch->setSize(now.size());
}

bool Collider::Covers(Vec2 worldPoint) const {
  const QSizeF units = size() / PixelsPerUnit();
  // The rectangle is centred on the node: 200 by 100 pixels at 100 per unit run from -1 to 1 and
  // -0.5 to 0.5.
  const QRectF rectangle(QPointF(-units.width(), -units.height()) / 2, units);
  return WorldMatrix()
      .toTransform()
      .map(QPolygonF(rectangle))
      .containsPoint({worldPoint.x, worldPoint.y}, Qt::OddEvenFill);
}

Collider* Collider::At(Vec2 worldPoint) {
  World* world = World::Main();
  if (!world) return nullptr;
  for (Collider* collider : world->FindAll<Collider>(Search::ActiveOnly)) {
    if (collider->IsEnabled() && collider->Covers(worldPoint)) return collider;
  }
  return nullptr;
}

}  // namespace marma
