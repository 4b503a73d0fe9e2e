#pragma once

#include "platform/scene/Flat.h"
#include "platform/scene/TouchArea.h"

namespace marma {

/// An unseen rectangle on the board that takes touches, through the perspective and in the order things are drawn.
class Collider : public Flat {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool colliding READ IsEnabled WRITE SetEnabled)

 public:
  explicit Collider(QQuickItem* parent = nullptr);

  /// Its events: `Touch().Pressed`, `Dragged`, `Released` and `Tapped`.
  TouchArea& Touch() const { return *_touch; }
  /// A collider that is switched off takes no new press, and keeps the finger that it has.
  bool IsEnabled() const { return _touch->BlocksTouches(); }
  void SetEnabled(bool enabled) { _touch->SetBlocksTouches(enabled); }

  /// Whether the rectangle, seen along the z axis, covers the point.
  bool Covers(Vec2 worldPoint) const;
  /// A collider of the main world that is active, switched on and covers the point; null if there is none.
  static Collider* At(Vec2 worldPoint);

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  TouchArea* _touch;
};

}  // namespace marma
