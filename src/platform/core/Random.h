#pragma once

#include <cstdint>

namespace marma {

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// The running game's generator, from which all its randomness comes.
  static Random& Shared();

  std::uint64_t Next() {
    auto z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  /// Uniform in [min, max); `min` when that is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
  }
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// Uniform in [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

  /// A new generator with a fresh seed drawn from this one.
  Random Fork() { return Random(Next()); }

 private:
  std::uint64_t _state;
};

}  // namespace marma
