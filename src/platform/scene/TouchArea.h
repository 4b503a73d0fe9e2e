#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace marma {

/// A rectangle that takes a press and keeps the finger until it lifts. Pointer says where the finger is.
class TouchArea : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit TouchArea(QQuickItem* parent = nullptr);

  Event<> Pressed;
  /// Every frame between the press and the release, moving or not.
  Event<> Dragged;
  Event<> Released;
  /// After Released, when the finger lifted inside the area.
  Event<> Tapped;
  /// In place of Released, when the area was hidden or a scroll view took the finger.
  Event<> Cancelled;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  void OnUpdate() override;

  bool _isPressed = false;
};

}  // namespace marma
