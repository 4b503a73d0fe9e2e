/*
 * Splits a tint into an opaque colour and the node's opacity, and lets the sheet contain a point
 * only where no visible child of the stencil does.
 */
#include "platform/scene/InverseMask.h"

#include <algorithm>

namespace marma {

InverseMask::InverseMask(QQuickItem* parent) : Node(parent) {
  SetBlocksTouches(true);
}

void InverseMask::SetTint(Color tint) {
  SetAlpha(tint.a);
  _tint = ToQt(Color{tint.r, tint.g, tint.b, 1});
  emit tintChanged();
}

bool InverseMask::contains(const QPointF& point) const {
  return Node::contains(point) && std::ranges::none_of(_stencil->childItems(), [&](const QQuickItem* hole) {
           return hole->isVisible() && hole->contains(hole->mapFromItem(this, point));
         });
}

}  // namespace marma
