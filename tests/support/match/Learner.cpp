/*
 * Plays a tutorial match by obeying coach marks. An event stores the latest mark, PlayUntil takes
 * it out and Follow acts on it; when no mark is waiting, the match driver makes an ordinary move.
 * Loading a scene drops a mark that was not yet read.
 */
#include "tests/support/match/Learner.h"

#include "matchview/tutorial/TutorialMatchView.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"

namespace marma::testing {
namespace {

bool AClockIsRunning() {
  const auto* refs = FindNode<WorldViewRefs>();
  return refs && (refs->QuestionUI().Timer().IsRunning() || refs->MainPlayerRefs().ActionTimer().IsRunning());
}

}  // namespace

Learner::Learner(Player& player) : _player(player), _driver(player) {
  TutorialMatchView::MarkShown.Subscribe(*this, [this](eTutorial mark) {
    seen.push_back(mark);
    _unread = mark;
  });
  Scenes::Loaded().Subscribe(*this, [this](const SceneInfo&) { _unread.reset(); });
}

void Learner::PlayUntil(const std::function<bool()>& isOver) {
  for (const Seconds deadline = Clock::Now() + 15min; !isOver();) {
    if (Clock::Now() > deadline) throw std::runtime_error("The match never got there.");
    // The exchange empties the slot, so a mark is followed once, and one that arrives while Follow
    // waits is kept for the next round.
    if (const auto mark = std::exchange(_unread, {})) {
      Follow(*mark);
      continue;
    }
    // A coach mark comes just after the request that it explains, so give it the time to.
    const bool wasAsked = AClockIsRunning();
    _player.Wait(250ms);
    // A clock that started during the wait is left to the next round, and a mark that came in goes
    // before any move.
    if (wasAsked && !_unread) _driver.TryMove();
  }
}

void Learner::Follow(eTutorial mark) {
  using enum eTutorial;
  _player.Wait(readingTime);
  afterReading(mark);
  // Read after the wait and the callback, so it is where the hand points now. A TutorialHand must
  // exist for every mark, even one that ends with the button.
  const Vec2 fingertip = FindNode<TutorialHand>()->Position().XY();

  if (mark == QuestionAnswer) {
    _player.TapAt(fingertip);
  } else if (mark == ClickOnMainPlayerCardHand || mark == ClickOnOpponentFieldCard) {
    _player.TapAt(fingertip);
    _player.Tap("Closable BG");
  } else if (mark == PlayCard || mark == PlayAnotherCard) {
    _driver.Play(*_driver.PlayableCard());
  } else {
    _player.Tap("GotItButton");
  }
}

}  // namespace marma::testing
