/*
 * The awaited tween holds back the deactivation for the three seconds that the logo takes to reach
 * 1.3.
 */
#include "shell/SplashScreen.h"

#include "platform/tween/Tween.h"

namespace marma {

Task<> SplashScreen::PlaySplash() {
  co_await Tween::Scale(*_logo, 1.3f).For(3s);
  SetActive(false);
}

}  // namespace marma
