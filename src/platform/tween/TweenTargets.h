/*
 * Connects tweens to the accessors of any target type. Helpers such as PositionOf wrap a getter
 * and a setter in a short-lived VectorProperty, whose methods make a Tweener through Tween::Value;
 * Fade and Tint call Value directly. The Tween functions return auto, so callers must see their
 * bodies first, hence the include at the end of Tween.h. The accessors refer to the target itself,
 * which must therefore stay at its address while a tween can still use them.
 */
#pragma once

#include "platform/tween/Tween.h"

// How each kind of tween reaches its target. Tween.h brings this in.
namespace marma {

// T is deduced from the end value alone. The type_identity_t wrappers keep the accessors out of
// deduction, so plain lambdas can convert to std::function.
template <class T>
Tweener<T> Tween::Value(const Lifetime& owner, std::type_identity_t<std::function<T()>> get,
                        std::type_identity_t<std::function<void(T)>> set, T to) {
  auto state = std::make_shared<detail::PropertyAnimation<T>>(owner);
  state->get = std::move(get);
  state->set = std::move(set);
  state->to = to;
  // Made last, because the base constructor of the handle calls Play, and by then the animation
  // has its accessors and its end.
  return Tweener<T>(std::move(state));
}

namespace detail {

/// One vector of a target, and the tweens that can be made of it.
struct VectorProperty {
  // Only a reference, so a VectorProperty should not be kept beyond the call that makes it; the
  // tweens take copies of get and set.
  const Lifetime& owner;
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;

  Tweener<Vec3> To(Vec3 to) const;
  /// Leaves the other two axes to whoever else moves them.
  Tweener<float> AxisTo(float Vec3::*axis, float to) const;
  Tweener<Vec3> ShortestTurn(Vec3 degrees) const;
  Tweener<Vec3> TurnBy(Vec3 degrees) const;
  Tweener<Vec3> Through(std::vector<Vec3> points) const;
  Tweener<Vec3> Hops(Vec3 to, float height, int count) const;
  Tweener<Vec3> Around(Punch punch) const;
  Tweener<Vec3> Around(Shake shake) const;
};

template <class Target>
VectorProperty PositionOf(Target& target) {
  // The parameter is itself a reference, so the lambdas refer to the caller's object and stay
  // valid after this function returns.
  return {target, [&] { return target.Position(); }, [&](Vec3 value) { target.SetPosition(value); }};
}

template <class Target>
VectorProperty LocalPositionOf(Target& target) {
  return {target, [&] { return target.LocalPosition(); }, [&](Vec3 value) { target.SetLocalPosition(value); }};
}

template <class Target>
VectorProperty RotationOf(Target& target) {
  return {target, [&] { return target.Rotation(); }, [&](Vec3 value) { target.SetRotation(value); }};
}

template <class Target>
VectorProperty LocalRotationOf(Target& target) {
  return {target, [&] { return target.LocalRotation(); }, [&](Vec3 value) { target.SetLocalRotation(value); }};
}

template <class Target>
VectorProperty ScaleOf(Target& target) {
  return {target, [&] { return target.LocalScale(); }, [&](Vec3 value) { target.SetLocalScale(value); }};
}

}  // namespace detail

// clang-format off
auto Tween::Move(auto& target, Vec3 to)        { return detail::PositionOf(target).To(to); }
auto Tween::MoveX(auto& target, float to)      { return detail::PositionOf(target).AxisTo(&Vec3::x, to); }
auto Tween::MoveY(auto& target, float to)      { return detail::PositionOf(target).AxisTo(&Vec3::y, to); }
auto Tween::MoveZ(auto& target, float to)      { return detail::PositionOf(target).AxisTo(&Vec3::z, to); }
auto Tween::LocalMove(auto& target, Vec3 to)   { return detail::LocalPositionOf(target).To(to); }
auto Tween::LocalMoveX(auto& target, float to) { return detail::LocalPositionOf(target).AxisTo(&Vec3::x, to); }
auto Tween::LocalMoveY(auto& target, float to) { return detail::LocalPositionOf(target).AxisTo(&Vec3::y, to); }
auto Tween::LocalMoveZ(auto& target, float to) { return detail::LocalPositionOf(target).AxisTo(&Vec3::z, to); }
// Axes turns a lone number into three equal ones, so a scale of 0.5 heads for {0.5, 0.5, 0.5}.
auto Tween::Scale(auto& target, Axes to)       { return detail::ScaleOf(target).To(to); }
auto Tween::ScaleX(auto& target, float to)     { return detail::ScaleOf(target).AxisTo(&Vec3::x, to); }
auto Tween::ScaleY(auto& target, float to)     { return detail::ScaleOf(target).AxisTo(&Vec3::y, to); }

auto Tween::Rotate(auto& target, Vec3 degrees)       { return detail::RotationOf(target).ShortestTurn(degrees); }
auto Tween::LocalRotate(auto& target, Vec3 degrees)  { return detail::LocalRotationOf(target).ShortestTurn(degrees); }
// Works on the local rotation, unlike Rotate, so a parent that turns meanwhile still carries the
// target along.
auto Tween::RotateBy(auto& target, Vec3 degrees)     { return detail::LocalRotationOf(target).TurnBy(degrees); }
auto Tween::PunchScale(auto& target, Punch punch)    { return detail::ScaleOf(target).Around(punch); }
// Shakes in the parent's space, so the target keeps following a parent that moves meanwhile.
auto Tween::ShakePosition(auto& target, Shake shake) { return detail::LocalPositionOf(target).Around(shake); }
auto Tween::ShakeRotation(auto& target, Shake shake) { return detail::LocalRotationOf(target).Around(shake); }
// clang-format on

auto Tween::Fade(auto& target, float alpha) {
  return Value<float>(
      target, [&] { return target.Alpha(); }, [&](float value) { target.SetAlpha(value); }, alpha);
}

auto Tween::Tint(auto& target, Color to) {
  // The list at the end of this header has only float and Vec3, so the Color templates are
  // instantiated wherever Tint is used.
  return Value<Color>(
      target, [&] { return target.Tint(); }, [&](Color value) { target.SetTint(value); }, to);
}

auto Tween::Path(auto& target, std::vector<Vec3> points) {
  return detail::PositionOf(target).Through(std::move(points));
}

auto Tween::Jump(auto& target, Vec3 to, float height, int hops) {
  return detail::PositionOf(target).Hops(to, height, hops);
}

auto Tween::LocalJump(auto& target, Vec3 to, float height, int hops) {
  return detail::LocalPositionOf(target).Hops(to, height, hops);
}

// Compiled once, rather than in every file that animates.
extern template class detail::PropertyAnimation<float>;
// A type listed here needs its matching instantiation in TweenTargets.cpp, or linking fails.
extern template class detail::PropertyAnimation<Vec3>;
extern template class Tweener<float>;
extern template class Tweener<Vec3>;

}  // namespace marma
