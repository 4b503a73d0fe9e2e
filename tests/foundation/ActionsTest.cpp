/*
 * Checks how a trigger treats several subscribed handlers, and which reveals reach them. Each
 * handler is a coroutine that sleeps and then bumps a counter, so a counter's value shows which
 * handlers have finished.
 */
#include "foundation/Actions.h"

#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

using EventHub = RuntimeTest;

Task<> CountAfter(Seconds delay, int* count) {
  co_await Delay(delay);
  ++*count;
}

TEST_F(EventHub, ATriggerWaitsOnlyForItsLastHandlerAndTheOthersRunOn) {
  EXPECT_TRUE(Actions::TriggerCameraAnimation().IsDone());

  const Lifetime view;
  int slow = 0, quick = 0;
  Actions::OnCameraAnimation.Subscribe(view, [&] { return CountAfter(5s, &slow); });
  Actions::OnCameraAnimation.Subscribe(view, [&] { return CountAfter(1s, &quick); });
  // The 1s handler was subscribed last, so the wait ends with slow still 0. The 5s one finishes
  // only during the RunFor below.
  Await(Actions::TriggerCameraAnimation());
  EXPECT_EQ(std::pair(slow, quick), std::pair(0, 1));

  RunFor(5s);
  EXPECT_EQ(slow, 1);
}

TEST_F(EventHub, AHiddenOrMissingCardIsNotRevealed) {
  const Lifetime view;
  int revealed = 0;
  Actions::OnOpponentRevealCardPhase.Subscribe(view, [&](int, auto) { return CountAfter(0s, &revealed); });
  Actions::OnPlayerRevealCardPhase.Subscribe(view, [&](auto) { return CountAfter(0s, &revealed); });

  Await(Actions::TriggerOpponentRevealCard(440, nullptr));
  Await(Actions::TriggerPlayerRevealCard(nullptr));
  Await(Actions::TriggerOpponentRevealCard(7, nullptr));
  // The three triggers together reach a handler exactly once.
  EXPECT_EQ(revealed, 1);
}

}  // namespace
}  // namespace marma::testing
