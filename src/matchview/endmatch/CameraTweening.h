#pragma once

#include "platform/scene/Camera.h"
#include "platform/tween/Tween.h"

namespace marma {

/// The goal camera: a flight over the pitch to the cheering crowd, and back.
class CameraTweening : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Camera, camera)
  PART(Node, fans1)
  PART(Node, fans2)

 public:
  using Node::Node;

  /// There and back, with the interface hidden.
  Task<> StartGoalAnimation();
  Task<> Reverse();
  /// Shorter, and with the interface left alone.
  void StartGoalAnimation2() { FlyToCrowd(900ms, 10); }
  void Reverse2() { FlyBack(500ms, -12.34f); }

 private:
  void OnEnabled() override;
  Sequence FlyToCrowd(Seconds cheerStart, int cheers);
  Sequence FlyBack(Seconds delay, float depth);
  Tweener<float> Zoom(float fieldOfView);
};

}  // namespace marma
