#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"

namespace marma {

/// The start-up progress bar. Every update glides on from where the bar stands.
class UILoadingBar : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(UILoadingBarBase)
  PART(Slider, slider)

 public:
  float Value() const { return _slider->Value(); }

  /// The first update after a reset goes to a tenth, whatever its value, to show that something has begun.
  void UpdateLoadingBar(float value);
  Task<> AwaitLoadingBarValue(float value);
  void ResetBar();

 private:
  Tweener<float> _loadingTween;
};

}  // namespace marma
