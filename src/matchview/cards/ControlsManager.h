#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/NodeExtensions.h"
#include "platform/scene/Pointer.h"

/// What the board asks of the finger.
namespace marma::ControlsManager {

/// A press becomes a drag when the square of its distance from the card's centre passes this. It is just more than a
/// hand card's corner, so that a tap anywhere on a card stays a tap.
inline constexpr float PressThreshold = 11;
/// A press that lasts longer becomes a drag wherever it is.
inline constexpr Seconds PressThresholdTime = 200ms;

inline Vec2 TouchAction() {
  return Pointer::Current().Position();
}

inline Event<>& PressAction() {
  return Pointer::Current().Pressed;
}

using ExtensionMethods::DisableColliders;
using ExtensionMethods::EnableColliders;

}  // namespace marma::ControlsManager
