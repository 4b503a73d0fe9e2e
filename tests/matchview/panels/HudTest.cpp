/*
 * Checks the parts of the match view around the question: the scoreboard, the running score, the
 * emotes and the pause screen. The tests call the view's handlers in the host's place, act through
 * the simulated player's taps and drags, and then read what is on screen. The emote test swaps the
 * roles: this device becomes the host over a fake link, so the calls it sends are checked as well
 * as the pictures it draws.
 */
#include "matchview/hud/PauseScreen.h"
#include "tests/matchview/panels/PanelsTest.h"
#include "tests/support/net/FakeLink.h"

namespace marma::testing {
namespace {

class HudTest : public PanelsTest {
 protected:
  // One unbroken gesture: the press starts on the emote button, the drag ends at the slot's
  // position, and the release there is what makes the choice.
  void LetGoOver(const char* slot) {
    player.Press(player.Aim("EmoteButton"));
    player.MoveTo(Get(slot).Position().XY());
    player.Release();
  }

  MatchUIManager& hud = view.WorldRefs().MatchUIManager();
};

TEST_F(HudTest, TheScoreboardTellsTheAnswersAndEachGoalAndWaitsForTheTutorial) {
  constexpr int kCard = CardId(Effect::A1);
  Deal({kCard, CardId(Effect::K1)});
  Await(view.SummonCardHandler(kThem, kCard, true, kPlayedSlot));
  Await(view.ShowQuestionAndGetAnswer(kMe, Question()));
  Await(view.ShowQuestionResultHandler(kThem, false));

  // While this is set the board stays up: ten seconds on, its update is complete but the scoring
  // task is still open and the emote button blocked. Clearing it lets the task end within two
  // seconds.
  hud.SetPauseCloseAnimation(true);
  auto scoring = view.ShowAndUpdateScoreHandler({.cumulativeScore = {1, 2},
                                                 .answers = {kCorrectAnswer, 1},
                                                 .answerTimes = {3.456f, 2},
                                                 .viewScoreEffects = {{kThem, kPlayedSlot, kCard, kThem, 2}},
                                                 .winnerId = kThem});
  player.WaitUntil([&] { return player.Reads("هدفين لمنافسك"); }, "the reason for the goals");
  player.Wait(10s);
  EXPECT_TRUE(hud.UpdateCompleted());
  // The cumulative score is the one from before the effects: 1 plus the 2 goals of the single
  // effect makes 3, while the player's own 2 stays as it was.
  EXPECT_EQ(player.TextOf("OpponentBoard/ScoreText"), "3");
  EXPECT_EQ(player.TextOf("OpponentBoard/AnswerTimeText"), "3.46");
  EXPECT_EQ(player.TextOf("OwnBoard/AnswerText"), "مارك أوفرمارس");
  EXPECT_FALSE(scoring.IsDone() || player.CanTap("EmoteButton"));

  hud.SetPauseCloseAnimation(false);
  Await(std::move(scoring), 2s);
  EXPECT_EQ(player.TextOf("OpponentScore"), "3");
  EXPECT_EQ(player.TextOf("OwnScore"), "2");
  EXPECT_TRUE(player.CanTap("EmoteButton"));
}

TEST_F(HudTest, AScoreIsFlooredOnceATurnAsTheHostDoes) {
  struct Case {
    int before, first, second;
    std::string after;
  };
  // The floor at zero applies to the turn's sum, not to each effect. In the first case 0 - 1 + 2
  // gives 1; flooring after the first effect would give 2. In the second, 1 - 2 is floored to 0.
  for (const Case& turn : {Case{0, -1, 2, "1"}, {1, -2, 0, "0"}, {4, 1, -2, "3"}}) {
    Await(view.ShowAndUpdateScoreHandler(
        {.cumulativeScore = {0, turn.before},
         .answers = {9, kNone},
         .viewScoreEffects = {{kThem, 0, 0, kMe, turn.first}, {kMe, 0, 0, kMe, turn.second}}}));
    EXPECT_EQ(player.TextOf("OwnScore"), turn.after);
  }
}

TEST_F(HudTest, TheHostSendsItsEmotesToTheGuestAndShowsOnlyTheGuestsOwn) {
  constexpr CallId kSend = 2701931819;
  constexpr CallId kReceive = 1457406250;
  const ObjectId object = NetworkObject::IdOfSceneObject("EmotesController");
  const std::optional<std::string> laugh = "EMOTE__LAUGH";
  FakeLink link;
  link.HostAGuest();
  player.Step(2);
  // Discards what the start of hosting sent, so that the later check sees nothing but emote calls.
  link.TakeSent();

  // The check on sent calls comes after these two gestures and the next one, so it also proves
  // that the empty slots sent nothing.
  for (const char* empty : {"Emote2", "Emote3"}) LetGoOver(empty);
  EXPECT_FALSE(player.Sees("Player Image"));
  LetGoOver("Emote1");
  EXPECT_TRUE(player.Sees("Player Image"));
  EXPECT_THAT(link.TakeSent(), ElementsAre(EncodeCall(object, kReceive, EncodeArguments(laugh, 0))));

  link.Call(object, kSend, laugh, 0);  // In the host's name.
  player.Step(2);
  EXPECT_FALSE(player.Sees("Opponent Image"));
  EXPECT_THAT(link.TakeSent(), IsEmpty());
  // The last argument is the player's id. A call naming 0, the host, was neither drawn nor passed
  // on; one naming 1, the guest, is drawn.
  link.Call(object, kSend, std::optional<std::string>("EMOTE__KING"), 1);
  player.Wait(300ms);
  EXPECT_EQ(player.WaitFor<PictureView>("Opponent Image").Shown(), "cosmetics/EMOTE__KING");
  player.WaitUntilGone("Opponent Image");
}

TEST_F(HudTest, ThePauseScreenPausesNothing) {
  std::vector<bool> sound;
  int surrenders = 0;
  PauseScreen::OnToggleSound.Subscribe(*this, [&](bool on) { sound.push_back(on); });
  PauseScreen::SurrenderRequested.Subscribe(*this, [&] { ++surrenders; });

  // The question is opened before the pause, so its ten seconds must run out, with no answer, in
  // spite of the pause screen.
  auto asked = view.ShowQuestionAndGetAnswer(kMe, Question());
  player.Tap("PauseButton");
  player.Wait(300ms);
  for (const char* button : {"SoundButton", "ContinueButton", "PauseButton", "SurrenderButton"}) player.Tap(button);
  EXPECT_THAT(sound, ElementsAre(true, false));
  EXPECT_EQ(surrenders, 1);
  EXPECT_EQ(Await(std::move(asked), 15s).result, kNone);

  Get<PauseScreen>().ServerMatchManagerOnOnGameEnded();
  EXPECT_FALSE(player.Sees("ContinueButton") || player.Sees("PauseButton"));
}

}  // namespace
}  // namespace marma::testing
