/*
 * Keeps the latest mouse position and left button state, raises events on press and release, and
 * finds which item a touch at a point would reach. The search walks the item tree from the stage's
 * root, trying children before their parent.
 */
#include "platform/scene/Pointer.h"

#include <QMouseEvent>
#include <algorithm>
#include <ranges>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tree.h"

namespace marma {
namespace {

bool TakesTouches(const QQuickItem& item) {
  // Text asks for presses only to look for links in itself.
  return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

QQuickItem* TopmostTarget(QQuickItem& item, QPointF windowPoint) {
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const QPointF point = item.mapFromScene(windowPoint);
  if (item.clip() && !item.clipRect().contains(point)) return nullptr;

  QList<QQuickItem*> children = item.childItems();
  // Stable, so that among siblings of equal z the later one comes first in the reversed walk.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* target = TopmostTarget(*child, windowPoint)) return target;
  }
  // An item's own bounds matter only here, so a child outside them can be hit unless the item
  // clips.
  return TakesTouches(item) && item.contains(point) ? &item : nullptr;
}

}  // namespace

Pointer& Pointer::Current() {
  return PerRun<Pointer>();
}

bool Pointer::IsOverInterface() const {
  const QQuickItem* item = TouchTargetAt(_position);
  return item && !qobject_cast<Collider*>(Tree::ParentOf(*item));
}

void Pointer::Observe(const QEvent& event) {
  const QEvent::Type type = event.type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) return;
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  _position = Stage::Current().ToScreen(mouse.position());
  // A move carries no button of its own, so it ends here with just the position changed.
  if (mouse.button() != Qt::LeftButton) return;
  _isDown = type == QEvent::MouseButtonPress;
  LogErrors("A touch", [&] { (_isDown ? Pressed : Released).Raise(); });
}

QQuickItem* TouchTargetAt(Vec2 screenPoint) {
  Stage& stage = Stage::Current();
  return TopmostTarget(stage.Root(), stage.ToWindow(screenPoint));
}

}  // namespace marma
