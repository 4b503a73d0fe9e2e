/*
 * Swallows pointer events bound for child items while the group is locked, which needs Qt's child
 * filtering switched on in the constructor.
 */
#include "platform/ui/FadeGroup.h"

namespace marma {

FadeGroup::FadeGroup(QQuickItem* parent) : Node(parent) {
  setFiltersChildMouseEvents(true);
}

bool FadeGroup::childMouseEventFilter(QQuickItem*, QEvent* event) {
  return !_interactable && event->isPointerEvent();
}

}  // namespace marma
