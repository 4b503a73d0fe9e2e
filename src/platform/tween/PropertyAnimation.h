#pragma once

#include "platform/tween/Animation.h"
#include "platform/tween/Curves.h"

namespace marma::detail {

/// Drives one value through a getter and a setter.
template <class T>
class PropertyAnimation final : public Animation {
 public:
  using Animation::Animation;

  std::function<T()> get;
  std::function<void(T)> set;
  std::optional<T> from;
  T to{};
  bool relative = false;

  /// Lays out a way other than the straight one, once the start is known.
  std::function<Curve<T>(T start, T end, const Animation& self)> plan;
  /// Fixed when the animation is first reached, so that a replay takes the same way.
  Curve<T> curve;

 private:
  void Show(Seconds time, bool backwards, const Pass&) override {
    if (!curve) curve = Plan();
    set(curve(duration > 0s ? static_cast<float>(time / duration) : backwards ? 0 : 1));
  }

  Curve<T> Plan() const {
    const T start = from ? *from : get();
    const T end = relative ? start + to : to;
    if (plan) return plan(start, end, *this);
    return [start, end, ease = ease](float time) { return Lerp(start, end, Evaluate(ease, time)); };
  }
};

}  // namespace marma::detail
