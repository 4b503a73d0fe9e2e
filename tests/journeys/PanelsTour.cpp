/*
 * Stages single match panels straight through the view's handlers and takes a numbered screenshot
 * of each, so that no match has to be played. A handler gives back a pending result. The test lets
 * time pass, presses what the player would press, and then usually awaits that result before it
 * stages the next panel.
 */
#include "tests/matchview/panels/PanelsTest.h"

namespace marma::testing {
namespace {

/// The moments of a match that depend on the opponent or the clock, staged one after another.
class TourOfThePanels : public PanelsTest {
 protected:
  TourOfThePanels() { Deal(hand); }

  void SnapAfter(Seconds delay, const std::string& name) {
    player.Wait(delay);
    player.Snap(name);
  }
  // Leaves the result pending while the picture is taken, since awaiting it first would picture a
  // panel that has run its course. A win by the own player alone is caught at 870 ms, the rest at
  // 270 ms, (kMe, true) included.
  void SnapResult(int winnerId, bool isVar, const std::string& name) {
    auto result = view.ShowQuestionResultHandler(winnerId, isVar);
    SnapAfter(winnerId == kMe && !isVar ? 870ms : 270ms, name);
    Await(std::move(result));
  }

  std::vector<int> hand{CardId(Effect::A1), CardId(Effect::T2), CardId(Effect::K3)};
};

TEST_F(TourOfThePanels, Choices) {
  auto pick = view.ChooseFromChoices(kMe, eChoiceType::CardsTypes, {0, 1, 2});
  player.Press(player.Aim("CategoryOption1/InfoButton"));
  SnapAfter(100ms, "25a-option-details");
  // The details are pictured while the button is held down, so the release has to follow the
  // picture.
  player.Release();
  player.Tap("CategoryOption1/Touch");
  EXPECT_EQ(Await(std::move(pick)), 0);

  pick = view.ChooseCardFromChoices(kThem, {hand, {kMe, eMatchItems::Hand}, eChooseCardReason::Take});
  SnapAfter(3s, "25b-opponent-picks");
}

TEST_F(TourOfThePanels, Questions) {
  auto request = Question(2);
  request.timePenalty = 3;
  request.affectingCards = {CardId(Effect::K5), CardId(Effect::K7)};
  auto asked = view.ShowQuestionAndGetAnswer(kMe, request);
  SnapAfter(2s, "26a-question-delayed");
  player.Wait(4s);
  // This tap does not settle the question: the result awaited below is that of the second tap.
  player.Tap(&Answer(1));
  SnapAfter(800ms, "26b-question-second-try");
  player.Tap(&Answer(kCorrectAnswer));
  EXPECT_EQ(Await(std::move(asked)).result, kCorrectAnswer);
  SnapResult(kMe, false, "26c-question-won");

  asked = view.ShowQuestionAndGetAnswer(kMe, Question());
  player.Wait(4s);
  player.Tap(&Answer(kCorrectAnswer));
  Await(std::move(asked));
  SnapResult(kMe, true, "26d-question-both-right");

  asked = view.ShowQuestionAndGetAnswer(kMe, Question());
  player.Wait(4s);
  Await(view.AnswerQuestionHandler(kThem, kCorrectAnswer, 3));
  Await(view.AnswerQuestionHandler(kMe, kNone, kNoTime));
  player.Snap("26e-question-beaten");
  SnapResult(kThem, false, "26f-question-lost");
}

TEST_F(TourOfThePanels, EmotesAndPause) {
  player.Press(player.Aim("EmoteButton"));
  player.MoveTo(Get("Emote1").Position().XY());
  player.Snap("29a-emote-wheel");
  player.Release();
  SnapAfter(200ms, "29b-emote");
  player.WaitUntilGone("Player Image");

  player.Tap("PauseButton");
  player.WaitFor("SurrenderButton");
  player.Snap("29c-pause");
}

}  // namespace
}  // namespace marma::testing
