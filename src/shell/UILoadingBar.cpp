/*
 * Moves the slider through a single tween, which is retargeted while it is alive, and waits for a
 * value by comparing the slider with it once a frame.
 */
#include "shell/UILoadingBar.h"

#include <cmath>

namespace marma {
namespace {

constexpr float kFirstStep = 0.1f;
constexpr float kCloseEnough = 0.01f;
constexpr Seconds kGlide = 2s;

}  // namespace

void UILoadingBar::UpdateLoadingBar(float value) {
  if (_loadingTween.IsAlive()) return _loadingTween.Retarget(value, kGlide);
  _loadingTween = Tween::Property(*_slider, &Slider::Value, &Slider::SetValue, kFirstStep).For(kGlide);
}

Task<> UILoadingBar::AwaitLoadingBarValue(float value) {
  UpdateLoadingBar(value);
  while (std::abs(Value() - value) > kCloseEnough) co_await NextFrame();
}

void UILoadingBar::ResetBar() {
  // A live tween would go on writing to the slider after it is set to zero.
  _loadingTween.Kill();
  _slider->SetValue(0);
}

}  // namespace marma
