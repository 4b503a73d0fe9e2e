#pragma once

#include "matchview/tutorial/TutorialConfigList.h"
#include "tests/support/match/MatchDriver.h"

namespace marma::testing {

/// Plays like a newcomer: does what each coach mark says, touching where its hand points, and otherwise just plays.
class Learner : public Lifetime {
 public:
  explicit Learner(Player& player);

  /// How long it looks at a coach mark before doing as told.
  Seconds readingTime = 2.5s;
  /// Called when it has read one: the moment for a picture.
  std::function<void(eTutorial)> afterReading = [](eTutorial) {};
  /// The coach marks so far, in order.
  std::vector<eTutorial> seen;

  /// Throws if that takes longer than any match does.
  void PlayUntil(const std::function<bool()>& isOver);

 private:
  void Follow(eTutorial mark);

  Player& _player;
  MatchDriver _driver;
  std::optional<eTutorial> _unread;
};

}  // namespace marma::testing
