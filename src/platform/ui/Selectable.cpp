/*
 * Turns mouse events into a pressed state and taps. A press opens the chance of a tap, a scroll or
 * a lost grab ends it, and a release inside the control completes it.
 */
#include "platform/ui/Selectable.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/ScrollView.h"

namespace marma {
namespace {

struct Taps {
  Event<Selectable&> any;
};

}  // namespace

Selectable::Selectable(QQuickItem* parent) : Node(parent) {
  SetBlocksTouches(true);
}

Event<Selectable&>& Selectable::AnyTapped() {
  return PerRun<Taps>().any;
}

void Selectable::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  // Ends a press in progress, so that releasing it does not tap.
  if (!interactable) mouseUngrabEvent();
  emit interactableChanged();
}

void Selectable::SetDown(bool down) {
  if (_down == down) return;
  _down = down;
  emit downChanged();
}

void Selectable::mousePressEvent(QMouseEvent* event) {
  _pressedAt = event->scenePosition();
  _mayTap = _interactable;
  SetDown(_mayTap);
}

void Selectable::mouseMoveEvent(QMouseEvent* event) {
  // Scrolling rules out a tap until the next press, whereas sliding off the control and back does
  // not.
  if (IsScrolling(*event)) _mayTap = false;
  SetDown(_mayTap && contains(event->position()));
}

void Selectable::mouseReleaseEvent(QMouseEvent* event) {
  const bool tapped = _mayTap && contains(event->position()) && !IsScrolling(*event);
  // Clears _mayTap, so the tap has to be decided before this call.
  mouseUngrabEvent();
  if (!tapped) return;
  // No error may travel up through Qt's event delivery.
  LogErrors("A tap", [this] {
    AnyTapped().Raise(*this);
    OnTapped();
  });
}

void Selectable::mouseUngrabEvent() {
  _mayTap = false;
  SetDown(false);
}

// A scroll view takes over only drags along its own direction; one across it must not tap either.
bool Selectable::IsScrolling(const QMouseEvent& event) const {
  // Measured in the scene, because the control itself may move along with the scrolled content.
  const qreal travelled = (event.scenePosition() - _pressedAt).manhattanLength();
  return travelled > QGuiApplication::styleHints()->startDragDistance() && FindInParents<ScrollView>();
}

}  // namespace marma
