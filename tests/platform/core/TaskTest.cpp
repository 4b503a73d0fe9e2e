/*
 * Checks when coroutine tasks start, resume, fail and end with their owner, and how events and
 * whole runs behave. Small coroutines such as Note and Then are nested in one another and write
 * words to a trace, whose exact order is then compared. Time moves only as a test runs frames,
 * which makes that order repeatable.
 */
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

using Tasks = RuntimeTest;
using Trace = std::vector<std::string>;

Task<int> After(Seconds delay, int value) {
  co_await Delay(delay);
  co_return value;
}

Task<> Note(Trace& trace, Seconds delay, std::string note) {
  co_await Delay(delay);
  trace.push_back(note);
}

Task<> FailAfter(Seconds delay) {
  co_await Delay(delay);
  throw std::runtime_error("offside");
}

// If the first task throws or is cancelled, the note is never written, so its absence shows that
// the failure passed through here.
Task<> Then(Task<> first, Trace& trace, std::string note) {
  co_await std::move(first);
  trace.push_back(note);
}

struct Actor : Lifetime {
  explicit Actor(Trace& trace) : trace(trace) {}

  Task<> Act() {
    // Runs when the coroutine is destroyed, even at its wait. It captures the outside trace
    // itself, not the actor, which is going away at that moment.
    const ScopeExit unwound([&trace = trace] { trace.push_back("unwound"); });
    co_await Delay(1s);
    trace.push_back("acted");
  }

  Task<> Quit() {
    co_await NextFrame();
    // Ending the owner does not unwind the coroutine that asks for it. It runs on to its next
    // co_await and is not resumed from there.
    End();
    trace.push_back("ran on to the next wait");
    co_await Task<>();
    trace.push_back("resumed");
  }

  Trace& trace;
};

TEST_F(Tasks, StartAtOnceAndContinueTheirAwaiterInTheSameFrame) {
  EXPECT_EQ(After(0s, 7).Result(), 7);

  Trace trace;
  const auto task = Then(Note(trace, 1s, "inner"), trace, "outer");
  // A frame is a sixtieth of a second, so the 1 s delay ends on the 60th. Both notes must come in
  // that one frame.
  RunFrames(59);
  EXPECT_THAT(trace, IsEmpty());
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("inner", "outer"));
}

TEST_F(Tasks, ResumeInTheirPhaseOfTheFrame) {
  Trace trace;
  Lifetime owner;
  runtime.LateUpdate.Subscribe(owner, [&] { trace.push_back("late"); });
  runtime.Update.Subscribe(owner, [&] {
    // Spawns in the first frame only. "end" still comes in that frame, after the late update,
    // while "next" comes in the second before its late update.
    if (Clock::Frame() > 1) return;
    owner.Spawn(Then(NextFrame(), trace, "next"));
    owner.Spawn(Then(EndOfFrame(), trace, "end"));
  });
  RunFrames(2);
  EXPECT_THAT(trace, ElementsAre("late", "end", "next", "late"));
}

TEST_F(Tasks, ErrorsTravelToTheAwaiterOrTheLog) {
  Trace trace;
  EXPECT_THROW(Await(Then(FailAfter(1s), trace, "never")), std::runtime_error);

  ExpectError("offside");
  // Nobody awaits a spawned task, so its error goes to the log, and its sibling carries on.
  AppLifetime().Spawn(FailAfter(1s));
  AppLifetime().Spawn(Note(trace, 2s, "goes on"));
  RunFor(2s);
  EXPECT_THAT(trace, ElementsAre("goes on"));
}

TEST_F(Tasks, EndWithTheirOwnerAndReleaseAnOutsideAwaiter) {
  Trace trace;
  auto actor = std::make_unique<Actor>(trace);
  actor->Spawn(Note(trace, 1s, "spawned"));
  // The outsider does not belong to the actor but awaits its task. When the actor goes it must be
  // released with TaskCancelled, not left waiting for ever.
  const auto outsider = Then(actor->Act(), trace, "awaiter");

  actor.reset();
  RunFor(2s);
  EXPECT_THAT(trace, ElementsAre("unwound"));
  EXPECT_THROW(outsider.Result(), TaskCancelled);
}

TEST_F(Tasks, MayEndTheirOwnOwner) {
  Trace trace;
  Actor actor(trace);
  actor.Spawn(Then(Then(actor.Quit(), trace, "parent"), trace, "grandparent"));
  RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("ran on to the next wait"));
}

Task<> Race(Trace& trace) {
  // The result is the position of the winner, counted from 0, so After gives 1. "second" still
  // arrives at 2 s, but the owner ends at 3 s, before "last".
  const int winner = co_await WhenAny(Note(trace, 2s, "second"), After(1s, 0), Note(trace, 9s, "last"));
  trace.push_back(std::to_string(winner));
}

TEST_F(Tasks, LosersRunOnUntilTheOwnerEnds) {
  Trace trace;
  Lifetime owner;
  owner.Spawn(Then(Race(trace), trace, "done"));
  RunFor(3s);
  owner.End();
  RunFor(9s);
  EXPECT_THAT(trace, ElementsAre("1", "done", "second"));
}

TEST_F(Tasks, WhenAllWaitsForEveryoneBeforeItFails) {
  const auto slow = After(2s, 5);
  EXPECT_THROW(Await(WhenAll(FailAfter(1s), slow)), std::runtime_error);
  // Ready without further frames, which shows that WhenAll held the error of the first second back
  // until the slow task had finished.
  EXPECT_EQ(slow.Result(), 5);
  EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsDone());
}

Task<bool> IsGoal(Completion<std::string> call) {
  if (co_await call == "goal") co_return true;
  co_return false;
}

TEST_F(Tasks, ACompletionServesEveryAwaiterItsFirstResult) {
  const Completion<std::string> call;
  const auto first = IsGoal(call);
  const auto second = IsGoal(call);
  // Cancelling one awaiter must not disturb the others.
  IsGoal(call).Cancel();
  call.Resolve("goal");
  call.Resolve("corner");
  EXPECT_TRUE(first.Result() && second.Result() && IsGoal(call).Result());
}

TEST_F(Tasks, WaitUntilGivesUpAtItsLimit) {
  EXPECT_TRUE(Await(WaitUntil([] { return Clock::Now() > 1s; }, 2s)));
  EXPECT_FALSE(Await(WaitUntil([] { return false; }, 2s)));
}

TEST(Events, RaiseOverASnapshotButSkipEndedOwners) {
  Trace trace;
  Event<int> event;
  Lifetime first, removed, ended, added;
  // The first handler changes the list during the raise. "removed" is still called from the
  // snapshot, "ended" is skipped because its owner is over, and "added" hears only the second
  // raise.
  event.Subscribe(first, [&](int) {
    trace.push_back("first");
    event.Unsubscribe(first);
    event.Unsubscribe(removed);
    ended.End();
    event.Subscribe(added, [&](int value) { trace.push_back(std::to_string(value)); });
  });
  event.Subscribe(removed, [&](int) { trace.push_back("removed"); });
  event.Subscribe(ended, [&](int) { trace.push_back("ended"); });
  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(trace, ElementsAre("first", "removed", "2"));
}

TEST(Runs, StartCleanAndReplayFromTheirSeed) {
  struct Score {
    int goals = 0;
  };
  std::set<std::uint64_t> draws;
  for (int run = 0; run < 2; ++run) {
    Runtime runtime({.seed = 42, .utcOffset = 3h});
    runtime.FixedUpdate.Subscribe(AppLifetime(), [] { ++PerRun<Score>().goals; });
    RunFor(1s);
    // Fixed updates come 50 times a second. The second run would count 100 if PerRun state
    // outlived its Runtime.
    EXPECT_EQ(PerRun<Score>().goals, 50);
    EXPECT_EQ(Clock::LocalNow().time_since_epoch(), RunSettings{}.calendar.time_since_epoch() + 3h + 1s);
    draws.insert(Random::Shared().Next());
  }
  // Both runs drew the same number from the same seed, so the set holds one.
  EXPECT_THAT(draws, SizeIs(1));
}

}  // namespace
}  // namespace marma::testing
