/*
 * Turns Qt's mouse events and the frame update into the area's own events, with `_isPressed`
 * marking an open press that a release or an ungrab closes once.
 */
#include "platform/scene/TouchArea.h"

#include <utility>

#include "platform/core/Log.h"

namespace marma {
namespace {

/// No error may travel up through Qt's event delivery.
void Raise(const Event<>& event) {
  LogErrors("A touch", [&] { event.Raise(); });
}

}  // namespace

TouchArea::TouchArea(QQuickItem* parent) : Node(parent) {
  SetBlocksTouches(true);
}

void TouchArea::mousePressEvent(QMouseEvent*) {
  _isPressed = true;
  Raise(Pressed);
}

void TouchArea::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}

void TouchArea::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

void TouchArea::mouseReleaseEvent(QMouseEvent* event) {
  // Qt also takes the grab away after a release; the flag, cleared by then, keeps that from
  // raising Cancelled as well.
  if (!std::exchange(_isPressed, false)) return;
  // Measured before Released is raised, as its handlers may move the area.
  const bool inside = contains(event->position());
  Raise(Released);
  if (inside) Raise(Tapped);
}

void TouchArea::mouseUngrabEvent() {
  if (std::exchange(_isPressed, false)) Raise(Cancelled);
}

void TouchArea::OnUpdate() {
  if (_isPressed) Raise(Dragged);
}

}  // namespace marma
