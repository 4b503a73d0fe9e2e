#pragma once

#include <QEvent>
#include <QQuickItem>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace marma {

/// The finger, or the mouse that stands in for it, wherever it lands.
class Pointer {
 public:
  static Pointer& Current();

  /// On the screen, in design pixels from the bottom left corner.
  Vec2 Position() const { return _position; }
  bool IsDown() const { return _isDown; }
  /// Whether a touch here would go to the interface instead of the board.
  bool IsOverInterface() const;

  /// Raised before the node under the finger hears of it.
  Event<> Pressed;
  Event<> Released;

  /// The window shows the pointer every event that it gets.
  void Observe(const QEvent& event);

 private:
  Vec2 _position{};
  bool _isDown = false;
};

/// The topmost item that takes touches at a point of the screen, if any.
QQuickItem* TouchTargetAt(Vec2 screenPoint);

}  // namespace marma
