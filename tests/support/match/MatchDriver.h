#pragma once

#include <set>

#include "matchview/MatchWorldView.h"
#include "platform/core/Random.h"
#include "tests/support/scene/Player.h"

namespace marma::testing {

/// Plays whatever match is on the screen, by drags and taps alone.
class MatchDriver {
 public:
  enum class Move { PlayCard, DropCard, EndTurn, PickCard, PickCategory, Answer };

  explicit MatchDriver(Player& player) : _player(player) {}

  /// How often it knows the answer, from 0 to 1.
  float knowledge = 0.7f;
  /// Called just before each move: the moment for a picture.
  std::function<void(Move)> beforeMove = [](Move) {};
  /// It prefers cards that are not among these yet.
  std::set<int> played;
  /// In these turns it ends the turn without a card, as soon as it may.
  std::set<int> passIn;
  /// In other turns it looks at its hand that long before it plays.
  Seconds thinking{};

  /// Throws if that takes longer than any match does.
  void PlayUntil(const std::function<bool()>& isOver);
  /// Makes the move that the screen is waiting for; false if it waits for none.
  bool TryMove();

  /// Drags a hand card onto the own field.
  void Play(GameActionCardBehaviour& card);
  /// Null when no card may be played now.
  GameActionCardBehaviour* PlayableCard();

 private:
  bool TryAnswer();
  bool TryPick();
  bool StaysInReach(const Target& target);
  bool TryTap(const Target& target, Move move);

  Player& _player;
  Random _random{7};
};

}  // namespace marma::testing
