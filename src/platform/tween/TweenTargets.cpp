/*
 * Builds the vector tweens on top of Tween::Value. Except for To and AxisTo, each attaches a plan,
 * which runs when the animation is first reached and is given the start value of that moment.
 * Plans read ease and duration from the animation only then, so For and Eased still count when
 * chained after these calls.
 */
#include "platform/tween/Tween.h"

namespace marma {

template class detail::PropertyAnimation<float>;
template class detail::PropertyAnimation<Vec3>;
template class Tweener<float>;
template class Tweener<Vec3>;

namespace detail {

Tweener<Vec3> VectorProperty::To(Vec3 to) const {
  return Tween::Value<Vec3>(owner, get, set, to);
}

Tweener<float> VectorProperty::AxisTo(float Vec3::*axis, float to) const {
  // Both lambdas hold copies of the accessors, since the tween outlives this VectorProperty.
  const auto getAxis = [get = get, axis] { return get().*axis; };
  const auto setAxis = [get = get, set = set, axis](float value) {
    auto vector = get();
    vector.*axis = value;
    set(vector);
  };
  return Tween::Value<float>(owner, getAxis, setAxis, to);
}

Tweener<Vec3> VectorProperty::ShortestTurn(Vec3 degrees) const {
  return To(degrees).Along([](Vec3 start, Vec3 end, const Animation& self) {
    const Vec3 turn{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
    // From 350 to 10 the turn is 20, so the value passes 360 and nears 370; returning the end at
    // time 1 leaves exactly 10.
    return [=, ease = self.ease](float time) { return time < 1 ? start + turn * Evaluate(ease, time) : end; };
  });
}

Tweener<Vec3> VectorProperty::TurnBy(Vec3 degrees) const {
  return To(degrees).Along([](Vec3 start, Vec3 turn, const Animation& self) {
    return [=, ease = self.ease](float time) {
      // Worked out from the start at each call and not from the last value, so rounding does not
      // add up.
      return (Quaternion::Euler(start) * Quaternion::Euler(turn * Evaluate(ease, time))).ToEuler();
    };
  });
}

Tweener<Vec3> VectorProperty::Through(std::vector<Vec3> points) const {
  return To({}).Along([points = std::move(points)](Vec3 start, Vec3, const Animation& self) {
    auto all = points;
    // A first point equal to the start is not doubled, as that would add a segment of no length.
    if (all.empty() || all.front() != start) all.insert(all.begin(), start);
    return Curves::Through(std::move(all), self.ease);
  });
}

Tweener<Vec3> VectorProperty::Hops(Vec3 to, float height, int count) const {
  // Linear takes the place of the usual out-quad, until a later Eased changes it.
  return To(to).Eased(Ease::Linear).Along([=](Vec3 start, Vec3 end, const Animation& self) {
    return Curves::Hops(start, end, height, count, self.ease);
  });
}

Tweener<Vec3> VectorProperty::Around(Punch punch) const {
  return To({}).Along(
      [=](Vec3 rest, Vec3, const Animation& self) { return Curves::Around(rest, punch, self.duration, self.ease); });
}

Tweener<Vec3> VectorProperty::Around(Shake shake) const {
  return To({}).Along(
      [=](Vec3 rest, Vec3, const Animation& self) { return Curves::Around(rest, shake, self.duration, self.ease); });
}

}  // namespace detail
}  // namespace marma
