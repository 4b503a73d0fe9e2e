#pragma once

#include <functional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace marma {

/// A kick that swings back and settles where it began.
struct Punch {
  Vec3 strength;
  int vibrato = 10;      ///< Swings a second; there are at least two, out and back.
  float elasticity = 1;  ///< How far it swings past the start: 0 not at all.
};

/// A tremble that fades out and ends where it began.
struct Shake {
  Vec3 strength;
  int vibrato = 10;       ///< Jolts a second.
  float randomness = 90;  ///< Degrees by which a jolt may stray from straight back.
};

/// The way of a value over a time from 0 to 1.
template <class T>
using Curve = std::function<T(float time)>;

namespace Curves {

Curve<Vec3> Around(Vec3 rest, const Punch& punch, Seconds duration, Ease ease);
Curve<Vec3> Around(Vec3 rest, const Shake& shake, Seconds duration, Ease ease);
/// A Catmull-Rom spline through all the points, travelled at an even speed.
Curve<Vec3> Through(std::vector<Vec3> points, Ease ease);
/// A straight move with `count` hops of that height along y.
Curve<Vec3> Hops(Vec3 from, Vec3 to, float height, int count, Ease ease);

}  // namespace Curves

}  // namespace marma
