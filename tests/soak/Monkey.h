#pragma once

#include <span>

#include "platform/core/Random.h"
#include "tests/support/scene/Player.h"

namespace marma::testing {

/// Touches whatever can be touched, without waiting for it to hold still, and types what no form expects.
class Monkey {
 public:
  Monkey(Player& player, Random random) : _player(player), _random(random) {}

  /// One tap, drag or burst of typing.
  void Act();
  /// Taps the first of these that a finger can reach now; false if there is none.
  bool TapFirstOf(std::span<const char* const> names);

 private:
  std::optional<Vec2> Reach(const QQuickItem& item);
  Vec2 AnyTarget();
  Vec2 Anywhere();
  void Tap(Vec2 point);
  void Drag();
  void Type();

  Player& _player;
  Random _random;
};

}  // namespace marma::testing
