#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace marma {
namespace {

constexpr float kOvershoot = 1.70158f;

/// The "in" curve of each family, in the enumeration's order. The other two forms are its mirror images.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
};
static_assert(std::size(kEaseIn) * 3 == ToInt(Ease::InOutBack));

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  const auto [family, form] = std::div(ToInt(ease) - 1, 3);
  const auto in = kEaseIn[family];
  if (form == 0) return in(t);
  if (form == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace marma
