#pragma once

#include <array>

namespace marma {

/// No card, no answer, no winner, an empty slot.
inline constexpr int kNone = -1;
/// The answer time of a player who has none.
inline constexpr float kNoTime = -1;

/// One value for each side. Player 0 is the host; player 1 is the other device or the bot.
template <class T>
using PerPlayer = std::array<T, 2>;

inline constexpr PerPlayer<int> kPlayers{0, 1};

constexpr int OtherPlayer(int player) {
  return player == 0 ? 1 : 0;
}

}  // namespace marma
