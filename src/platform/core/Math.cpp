#include "platform/core/Math.h"

namespace marma {
namespace {

Quaternion About(Vec3 axis, float degrees) {
  const float half = degrees * kRadiansPerDegree / 2;
  return {axis * std::sin(half), std::cos(half)};
}

float Degrees(float radians) {
  const float degrees = radians / kRadiansPerDegree;
  // Rounding noise just below zero would otherwise read as a whole turn.
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quaternion Quaternion::Euler(Vec3 degrees) {
  return About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * About({0, 0, 1}, degrees.z);
}

Vec3 Quaternion::ToEuler() const {
  const Vec3 right = *this * Vec3{1, 0, 0};
  const Vec3 up = *this * Vec3{0, 1, 0};
  const Vec3 forward = *this * Vec3{0, 0, 1};
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = Degrees(std::atan2(-forward.y, level));
  // Facing straight up or down, y and z turn about the same axis; y takes it all.
  if (level < 1e-4f) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, up.y))};
}

}  // namespace marma
