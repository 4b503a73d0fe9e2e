/*
 * Listens for presses while enabled, and where the finger meets no touch target, moves the
 * particles there and plays their animation.
 */
#include "matchview/animations/EmptyClick.h"

#include "matchview/cards/ControlsManager.h"
#include "platform/scene/Camera.h"

namespace marma {

void EmptyClick::OnEnabled() {
  ControlsManager::PressAction().Subscribe(WhileEnabled(), [this] { HandlePress(); });
}

void EmptyClick::HandlePress() {
  const Vec2 finger = ControlsManager::TouchAction();
  if (TouchTargetAt(finger)) return;
  _particleTransform->SetPosition(Camera::Main()->ScreenToPlane(finger));
  _animator->Play("EmptyClick_Animation");
}

}  // namespace marma
