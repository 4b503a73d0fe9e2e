#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace marma {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  [[nodiscard]] float Length() const { return std::hypot(x, y); }
};

/// In the world x points right, y up and z away from the camera.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vec3 All(float value) { return {value, value, value}; }

  bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  /// Axis by axis, as a scale applies.
  constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
  constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }

  [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }
  [[nodiscard]] float Length() const { return std::hypot(x, y, z); }
};

constexpr float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// A rotation. Euler angles are in degrees and turn about z, then x, then y.
struct Quaternion {
  Vec3 axis;
  float w = 1;

  static Quaternion Euler(Vec3 degrees);
  /// Each angle in [0, 360).
  [[nodiscard]] Vec3 ToEuler() const;

  /// First `q`, then this.
  constexpr Quaternion operator*(Quaternion q) const {
    return {q.axis * w + axis * q.w + Cross(axis, q.axis), w * q.w - Dot(axis, q.axis)};
  }
  constexpr Vec3 operator*(Vec3 v) const { return v + Cross(axis, Cross(axis, v) + v * w) * 2; }
};

/// Channels from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// `Color::Rgb(0xffc93c)`
  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

/// Not clamped, and exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

/// The shortest turn from one angle to another, in [-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
  return std::remainder(to - from, 360.f);
}

}  // namespace marma
