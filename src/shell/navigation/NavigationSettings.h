#pragma once

#include "foundation/MasterManagerSO.h"
#include "platform/core/Json.h"
#include "platform/tween/Ease.h"

namespace marma {

/// The timing, in seconds, of the screens and panels that the navigator does not drive.
struct NavigationSettings {
  static constexpr auto kFile = "navigation.json";

  float mainScreensFadeDuration = 0;
  float subScreensFadeDuration = 0;
  float panelBaseAnimationDuration = 0;
  Ease panelEaseType = Ease::OutQuad;

  void Fields(JsonFields& field);
};

}  // namespace marma
