#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace marma {

/// A control that answers a finger. One that is not interactable still stops the touch.
class Selectable : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Use a button, a toggle or a slider")
  Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
  Q_PROPERTY(bool down READ IsDown NOTIFY downChanged)

 public:
  explicit Selectable(QQuickItem* parent = nullptr);

  /// Raised for every tap on any control, before the control's own listeners.
  static Event<Selectable&>& AnyTapped();

  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsDown() const { return _down; }

 signals:
  void interactableChanged();
  void downChanged();

 protected:
  /// The finger went down and came up on the control, without scrolling in between.
  virtual void OnTapped() {}
  void SetDown(bool down);

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  bool IsScrolling(const QMouseEvent& event) const;

  QPointF _pressedAt;
  bool _interactable = true;
  bool _mayTap = false;
  bool _down = false;
};

}  // namespace marma
