/*
 * Animates a plain Card and steps the runtime's clock to check where tweens and sequences stand at
 * chosen moments. A tween is tied to its target and a sequence to its owner, both through
 * Lifetime, and either ends with it. Callbacks add their names to a shared trace, whose order
 * shows what ran and what was skipped. RunFor passes time in frames, whereas one long Tick shows
 * that nothing is lost in a single big step.
 */
#include "platform/tween/Tween.h"

#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

// Offers the accessors that tweens read and write, without a scene. World and local position share
// one field, so it does not matter which of them a tween uses.
struct Card : Lifetime {
  Vec3 Position() const { return position; }
  void SetPosition(Vec3 value) { position = value; }
  Vec3 LocalPosition() const { return position; }
  void SetLocalPosition(Vec3 value) { position = value; }
  Vec3 Rotation() const { return rotation; }
  void SetRotation(Vec3 value) { rotation = value; }
  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value) { scale = value; }
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  Vec3 position, rotation, scale = Vec3::All(1);
  float alpha = 1;
};

class Tweens : public RuntimeTest {
 protected:
  auto Note(std::string note) {
    return [this, note] { trace.push_back(note); };
  }

  Card card;
  std::vector<std::string> trace;
};

Task<> Grow(Card& card) {
  co_await Tween::Scale(card, 1.1f).From(0).For(1s);
  // An empty sequence must finish too, or Grow would hang here.
  co_await Sequence(card);
}

TEST_F(Tweens, WriteTheirStartAtOnceEaseOutAndEndExactly) {
  const auto growing = Grow(card);
  // From writes the start value at once, before a frame has run.
  EXPECT_EQ(card.scale, Vec3{});
  RunFor(500ms);
  // The default easing slows towards the end: halfway in time it has covered 1 - 0.5 * 0.5 = 0.75
  // of the way.
  EXPECT_NEAR(card.scale.y, 0.75 * 1.1, 1e-4);
  RunFor(500ms);
  EXPECT_EQ(card.scale, Vec3::All(1.1f));
  RunFrames();
  EXPECT_TRUE(growing.IsDone());
}

TEST_F(Tweens, SequencesPlaceTheirStepsAndReadRelativeValuesLate) {
  // The first move takes seconds 0 to 1, and the second waits one and runs from 2 to 3. The joined
  // sequence starts with it at 2 and ends at 4, and the interval brings the length to 5.
  const auto sequence = Sequence(card)
                            .Append(Tween::MoveX(card, 4).For(1s))
                            .Append(Tween::MoveX(card, 2).Relative().After(1s).For(1s))
                            .Join(Sequence(card).Append(Tween::MoveY(card, 8).For(2s).Eased(Ease::Linear)))
                            .AppendInterval(1s)
                            .InsertCallback(2s, Note("two"))
                            .OnComplete(Note("complete"));
  EXPECT_EQ(sequence.Length(), 5s);
  RunFor(2s);
  EXPECT_THAT(trace, ElementsAre("two"));
  runtime.Tick(1s);
  // At 3 seconds the relative move has added 2 to the 4 it found on starting, and the linear move
  // is halfway to 8.
  EXPECT_LT((card.position - Vec3{6, 4, 0}).Length(), 1e-4);
  runtime.Tick(9s);
  EXPECT_THAT(trace, ElementsAre("two", "complete"));
}

TEST_F(Tweens, PlayedBackwardsASequenceRunsItsCallbacksInReverse) {
  const auto sequence = Sequence(card)
                            .AppendCallback(Note("a"))
                            .Append(Tween::MoveX(card, 4).For(1s))
                            .AppendCallback(Note("b"))
                            .Append(Tween::MoveX(card, 9).For(1s))
                            .AppendCallback(Note("c"));
  RunFor(1500ms);
  // At 1.5 seconds a and b have run and c has not. Going back therefore passes b and a, and c
  // stays out of the trace.
  Await(sequence.PlayBackwards().Wait());
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a", "b", "b", "a"));
  EXPECT_EQ(card.position.x, 0);

  Await(sequence.PlayForward().Wait());
  Await(sequence.PlayBackwards().Wait());
  EXPECT_THAT(trace, ElementsAre("a", "b", "c", "c", "b", "a"));
}

TEST_F(Tweens, LoopWithoutLosingACallback) {
  Await(Tween::Fade(card, 0.3f).For(400ms).Loops(6, Loop::BackAndForth).Wait());
  // An even number of loops back and forth ends where it began, at full alpha.
  EXPECT_EQ(card.alpha, 1);

  const auto endless =
      Sequence(card).AppendCallback(Note("lap")).Append(Tween::MoveX(card, 1).For(1s)).Loops(Tween::kEndless);
  // One step of 2.5 seconds crosses the lap starts at 0, 1 and 2, and the callback runs for each
  // of them.
  runtime.Tick(2500ms);
  EXPECT_THAT(trace, SizeIs(3));
  const auto waiting = endless.Wait();
  // An endless sequence can still be completed: it stops at the end of a lap and releases whoever
  // waits.
  Tween::CompleteAll(card);
  EXPECT_EQ(card.position.x, 1);
  EXPECT_TRUE(waiting.IsDone());
}

TEST_F(Tweens, EndWithTheirOwnerAndPassOverLostTargets) {
  auto lost = std::make_unique<Card>();
  // A paused tween would not finish by itself, so the wait can end only because its target is
  // destroyed.
  const auto paused = Tween::MoveX(*lost, 1).For(1s).Paused().Wait();
  const auto sequence = Sequence(card).Append(Tween::MoveX(*lost, 1).For(1s).OnComplete(Note("lost")));
  // The first callback ends the sequence's owner, so the next one must not run although it is due
  // at the same moment.
  sequence.AppendCallback([&] { card.End(); }).AppendCallback(Note("after the end"));
  RunFrames(5);
  // Destroys the target in mid-move. The sequence carries on past that step, without calling the
  // step's OnComplete.
  lost.reset();
  Await(sequence.Wait());
  EXPECT_TRUE(paused.IsDone());
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Tweens, CanBePausedRestartedRetargetedAndCompleted) {
  const auto move = Tween::MoveX(card, 10).For(1s).Eased(Ease::Linear).OnComplete(Note("complete"));
  runtime.Tick(500ms);
  move.Pause();
  runtime.Tick(1s);
  EXPECT_EQ(card.position.x, 5);
  // Sets a new course from the current 5 to 25 over two seconds and ends the pause, so one second
  // later x is 15. Restart then returns to 5, the start of the new course, and not to 0.
  move.Retarget(25, 2s);
  runtime.Tick(1s);
  EXPECT_EQ(card.position.x, 15);
  move.Restart();
  EXPECT_EQ(card.position.x, 5);
  // The move's own OnComplete is still reported, once, even with Callbacks::Skip.
  move.Complete(Callbacks::Skip);
  runtime.Tick(1s);
  EXPECT_EQ(card.position.x, 25);
  EXPECT_THAT(trace, ElementsAre("complete"));
}

TEST_F(Tweens, TakeTheirOwnWays) {
  // Returns the value seen at half time but plays the tween to its end, so the next one starts
  // from there: the path sets out from the (4, 0, 0) that the jump reached.
  const auto halfway = [&](const auto& tween, Vec3& value) {
    tween.For(1s).Eased(Ease::Linear);
    runtime.Tick(500ms);
    const auto seen = value;
    runtime.Tick(500ms);
    return seen;
  };
  // A rotation takes the short way round: 340 degrees is 20 backwards, so half of it is -10.
  // WholeAngle turns the full 720 instead and is at 360 by then.
  EXPECT_EQ(halfway(Tween::Rotate(card, {0, 340, 0}).From({}), card.rotation).y, -10);
  EXPECT_EQ(halfway(Tween::Rotate(card, {720, 0, 0}).From({}).WholeAngle(), card.rotation).x, 360);
  EXPECT_EQ(halfway(Tween::Jump(card, {4, 0, 0}, 3), card.position), (Vec3{2, 3, 0}));
  EXPECT_LT((halfway(Tween::Path(card, {{6, 2, 0}, {8, 0, 0}}), card.position) - Vec3{6, 2, 0}).Length(), 1e-3);
  EXPECT_NE(halfway(Tween::ShakePosition(card, {.strength = {0, 1, 0}}), card.position).y, 0);
  EXPECT_GT(halfway(Tween::PunchScale(card, {.strength = {1, 1, 0}, .vibrato = 1}), card.scale).x, 1.5);
  // Shaking and punching leave the card as they found it, at the end of the path and at scale one.
  EXPECT_EQ(card.position, (Vec3{8, 0, 0}));
  EXPECT_EQ(card.scale, Vec3::All(1));
}

}  // namespace
}  // namespace marma::testing
