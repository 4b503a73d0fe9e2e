#pragma once

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace marma {

/// The hand that shows a gesture. Its position is its fingertip, and it hides when a gesture ends.
class TutorialHand : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The share of a drag's duration that is spent moving. The rest it spends pressing, and again letting go.
  static constexpr double MovementDurationFactor = 0.8;

  Sequence Drag(Vec3 startPosition, Vec3 endPosition, Seconds duration);
  Sequence Click(Vec3 position);
  void StopHand();

 private:
  Sequence Gesture(Vec3 position);
};

}  // namespace marma
