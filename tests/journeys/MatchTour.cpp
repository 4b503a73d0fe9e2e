/*
 * Photographs one match played with stacked decks, then full hands on several screen shapes. In
 * the match, some pictures are triggered by the driver's moves and others by game events after a
 * delay. Both ways end in SnapOnce, whose set of names keeps the first moment of each kind and
 * also tells the driver when to stop.
 */
#include "foundation/MasterManagerSO.h"
#include "tests/journeys/Journey.h"
#include "tests/support/match/BoardOnAShape.h"
#include "tests/support/match/LocalMatch.h"
#include "tests/support/match/MatchDriver.h"

namespace marma::testing {
namespace {

/// The decks are stacked, so that one match shows every kind of moment.
class TourOfAMatch : public SceneTest {
 protected:
  // The insertion succeeds the first time a name comes up, so later moments of the same kind take
  // no picture.
  void SnapOnce(const std::string& name) {
    if (taken.insert(name).second) player.Snap(name);
  }
  // Takes the name by value, since the coroutine goes on after its caller has returned.
  Task<> SnapAfter(Seconds delay, std::string name) {
    co_await Delay(delay);
    // Waits for the frame to be finished, so the picture does not catch it half updated.
    co_await EndOfFrame();
    SnapOnce(name);
  }
  void SnapAfter(Event<>& cue, Seconds delay, const std::string& name) {
    cue.Subscribe(camera, [=, this] { camera.Spawn(SnapAfter(delay, name)); });
  }

  void BeforeMove(MatchDriver::Move move) {
    using enum MatchDriver::Move;
    // ReadACard takes "20-hand" itself, which closes this branch for later card plays.
    if (move == PlayCard && !taken.contains("20-hand")) return ReadACard();
    if (move == DropCard) SnapOnce("22-drag");
    if (move == PickCard) SnapOnce("24-pick-a-card");
    if (move == PickCategory) SnapOnce("25-pick-a-category");
    if (move == Answer) SnapOnce("26-question");
  }
  void ReadACard() {
    player.Wait(1.5s);
    SnapOnce("20-hand");
    player.Tap(&driver.PlayableCard()->Interactable());
    player.Wait(1s);
    SnapOnce("21-card-details");
    player.Tap("Closable BG");
    // The driver plays a card next, and its touch must not land on the closing background.
    player.WaitUntilGone("Closable BG");
  }

  std::set<std::string> taken;
  MatchDriver driver{player};
  // Declared last and so destroyed first: pending pictures end before `taken` and `driver` go.
  Lifetime camera;
};

TEST_F(TourOfAMatch, FromTheFirstCardToTheScoreboard) {
  LocalMatch match(0, {DeckOf("T2 K2 A7 T3 K3 A7 T1 A1 K5 A2 T4 K1 A3 T8 K6 A1"),
                       DeckOf("A7 A1 A7 K6 A8 T1 A1 K6 A8 T1 A1 K6 A8 T1 A7 A7")});
  const double speed = MasterManagerSO::matchAnimationSettingsSO().matchSpeed;
  // This delay follows the match speed, so at a speed of 2 it would be 0.65 seconds. The three
  // delays below are fixed.
  SnapAfter(MatchAnimations::CardReveal, 1.3s / speed, "23-reveal");
  SnapAfter(MatchWorldView::FlipCoin, 2.2s, "27-coin");
  SnapAfter(MatchFeedBacks::OnRedGoalCelebration, 700ms, "28-goal");
  SnapAfter(ScoreBoardUI::ScoreboardColiision_Part2, 1.2s, "29-scoreboard");
  driver.beforeMove = [this](MatchDriver::Move move) { BeforeMove(move); };
  driver.knowledge = 0.5f;

  // Six pictures come from the driver's moves and four from the events above. A new one must be
  // counted here, or the match stops before it is taken.
  constexpr std::size_t kPictures = 10;
  driver.PlayUntil([&] { return taken.size() == kPictures || match.IsOver(); });
  EXPECT_THAT(taken, SizeIs(kPictures));
}

/// Two full hands on each shape of screen that a match must hold on.
class BoardOnEveryShape : public BoardOnAShape, public WithParamInterface<ScreenShape> {
 protected:
  BoardOnEveryShape() : BoardOnAShape(GetParam().window) {}
};

INSTANTIATE_TEST_SUITE_P(Tour, BoardOnEveryShape, ValuesIn(kScreenShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

TEST_P(BoardOnEveryShape, FullHands) {
  Fill(NetworkPlayerData::kHandLimit);
  // The shape's name keeps the pictures of the different runs apart.
  player.Snap(std::string("20a-full-hands-") + GetParam().name);
}

}  // namespace
}  // namespace marma::testing
