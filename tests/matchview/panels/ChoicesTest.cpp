/*
 * Asks the match view for choices, as the host would, and checks what is shown, what answer comes
 * back and when the wait ends. The player's own requests end by a tap, a drop or the clock. The
 * opponent's show nothing to tap and mostly end when the next task of the host reaches the view,
 * here a summoned card, another pick or an empty task. Times are placed just before and just after
 * a clock runs out, so a changed duration shows up as a failure.
 */
#include "tests/matchview/panels/PanelsTest.h"

namespace marma::testing {
namespace {

constexpr int kA1 = CardId(Effect::A1);
constexpr int kT2 = CardId(Effect::T2);
constexpr int kK3 = CardId(Effect::K3);

class ChoicesTest : public PanelsTest {
 protected:
  // The order matters: the tests take Hand()[0] for A1.
  ChoicesTest() { Deal({kA1, kT2, kK3}); }

  // Of the three cards in hand, A1 alone is offered as playable.
  Task<int> AskToPlay(bool isSkippable) {
    return view.ChooseCardFromHand(kMe, {{{kA1, 1, CardPlayState::Playable}}, isSkippable});
  }
  const CardViews& Hand() { return view.GetPlayerRefs(kMe).HandCards(); }

  /// Asks this player for a card and has them end the turn without one after `thinking`.
  void PassTheTurn(Seconds thinking) {
    // The request must be skippable, for the button that ends the turn is not offered otherwise.
    // `thinking` has to leave it time to come in.
    auto asked = AskToPlay(true);
    player.Wait(thinking);
    player.Tap("EndTurn");
    EXPECT_EQ(Await(std::move(asked), 2s), kNone);
  }
};

TEST_F(ChoicesTest, ADroppedCardIsPlayedAndAQuickDropNeverBringsTheButtonIn) {
  auto asked = AskToPlay(true);
  player.Press(player.Aim(&Hand()[0]->Interactable().Touch()));
  player.MoveTo(view.Size() / 2 - Vec2{0, 280});
  player.Release();
  EXPECT_EQ(Await(std::move(asked), 1s), kA1);
  EXPECT_EQ(events["Card_Played"], (AnalyticsParameters{{"Card_Name", "A1"}, {"Card_Id", kA1}, {"Turn_Number", 3}}));

  auto brief = AskToPlay(true);
  view.EndingPlayingPhase();
  // The request is over already, so a button or dial that was still due would turn up during this
  // wait.
  player.Wait(2s);
  EXPECT_FALSE(player.CanTap("EndTurn"));
  EXPECT_FALSE(player.Sees("Dial"));
}

TEST_F(ChoicesTest, APlayerPassesByTheButtonOrWithoutItByTheClock) {
  auto theirs = view.ChooseCardFromHand(kThem, {});
  PassTheTurn(9s);
  // A pass is reported like a played card, with an empty name and -1 for the id.
  EXPECT_EQ(events["Card_Played"], (AnalyticsParameters{{"Card_Name", ""}, {"Card_Id", -1}, {"Turn_Number", 3}}));
  // The player's own pass must not settle the opponent's request; the card summoned next does.
  EXPECT_FALSE(theirs.IsDone());
  Await(view.SummonCardHandler(kThem, kA1, false, kPlayedSlot));
  EXPECT_TRUE(theirs.IsDone());

  auto asked = AskToPlay(false);
  view.GetPlayerRefs(kMe).ActionTimer().DisableTimer(1);  // Not this request's.
  // The clock has to run out between 29 and 32 seconds, and without a button it is the only way to
  // pass.
  player.Wait(29s);
  EXPECT_FALSE(asked.IsDone() || player.CanTap("EndTurn"));
  EXPECT_EQ(Await(std::move(asked), 3s), kNone);
}

TEST_F(ChoicesTest, APickShowsNoCountdownOfAPlayerWhoPassedTheTurn) {
  auto theirs = view.ChooseCardFromHand(kThem, {});
  PassTheTurn(5s);
  // They pass too, which shows only in what the host sends next: here, a pick after the reveal.
  player.Wait(3s);
  // The pick is the first sign that the opponent's turn is over, so it has to stop their countdown
  // and start the player's.
  auto pick = view.ChooseFromChoices(kMe, eChoiceType::Teams, {2, 4, 0});
  player.Wait(1s);
  EXPECT_FALSE(view.GetPlayerRefs(kThem).ActionTimer().IsRunning());
  EXPECT_TRUE(view.GetPlayerRefs(kMe).ActionTimer().IsRunning());
  player.Step(2);
  EXPECT_TRUE(theirs.IsDone());
  player.Tap("CategoryOption2/Touch");
  // The answer is the category's id and not its place: the second of {2, 4, 0} is 4.
  EXPECT_EQ(Await(std::move(pick), 1s), 4);
}

TEST_F(ChoicesTest, APickedCardIsTheAnswerAndCanBeCopied) {
  auto asked = view.ChooseCardFromChoices(kMe, {{kT2, kK3}, {kThem, eMatchItems::Hand}, eChooseCardReason::Copy});
  player.Wait(1s);
  EXPECT_TRUE(player.Reads("اختار كارت تنسخه") && player.Reads("من إيد منافسك"));
  // Two cards are offered, so the third place is switched off.
  EXPECT_FALSE(Get("CardOption3").IsActive());
  player.Tap("CardOption2/Touch");
  EXPECT_EQ(Await(std::move(asked), 1s), kK3);
  EXPECT_FALSE(player.Reads("اختار كارت تنسخه"));

  Await(view.CopyCardHandler(kMe, {.cardsToAdd = {kK3}}));
  // A copied card joins at the end of the hand.
  EXPECT_EQ(Hand().back()->CardID(), kK3);
  player.Wait(1s);
  EXPECT_TRUE(player.Sees(&Hand().back()->Interactable().Touch()));
}

TEST_F(ChoicesTest, TheCaptionsSayWhoPicksAndWhoseCardsAreOfferedNamingTheOpponentOnce) {
  // Where the opponent picks from their own hand, the origin says "his hand", because the reason
  // before it has named them already.
  const struct {
    int picker, owner;
    const char* reason;
    const char* origin;
  } cases[] = {
      {kMe, kMe, "اختار كارت ترميه", "من إيدك"},
      {kMe, kThem, "اختار كارت ترميه", "من إيد منافسك"},
      {kThem, kMe, "منافسك بيختار كارت يرميه", "من إيدك"},
      {kThem, kThem, "منافسك بيختار كارت يرميه", "من إيده"},
  };
  for (const auto& [picker, owner, reason, origin] : cases) {
    auto shown =
        view.ChooseCardFromChoices(picker, {{kT2, kK3}, {owner, eMatchItems::Hand}, eChooseCardReason::Discard});
    player.Wait(1s);
    EXPECT_EQ(player.TextOf("Choice Reason Title") + " " + player.TextOf("Choice Origin Title"),
              std::string(reason) + " " + origin);
    // The player's pick ends by a tap. The opponent's ends when the host goes on, for which an
    // empty task is enough.
    picker == kMe ? player.Tap("CardOption1/Touch") : view.AddTask([] { return Task<>(); });
    Await(std::move(shown), 2s);
  }
}

TEST_F(ChoicesTest, ACategoryShowsItsOwnPictureOrElseItsNameCanBeInspectedAndIsDrawnAtRandomOnTimeOut) {
  // Arab clubs lose their picture: that option falls back on the plain picture of its place, and its name.
  MasterManagerSO::MatchConfigs()[MatchConfig::DefaultMatchConfigKey]
      .questionConfig.choices.at(eChoiceType::Teams)
      .choiceDetailsList.at(4)
      .spriteAddress = "choices/none";
  auto asked = view.ChooseFromChoices(kMe, eChoiceType::Teams, {2, 4, 0});
  player.Wait(1s);
  using Face = std::pair<Picture, std::string>;
  // A category with its own picture shows no name, so the two are compared as a pair.
  const auto face = [&](const std::string& option) {
    return Face(player.WaitFor<PictureView>(option + "/Front Sprite").Shown(), player.TextOf(option + "/Choice Text"));
  };
  EXPECT_EQ(face("CategoryOption1"), Face("choices/south-american-teams", ""));
  EXPECT_EQ(face("CategoryOption2"), Face("choices/default", "أندية العرب"));
  EXPECT_EQ(face("CategoryOption3"), Face("choices/arab-teams", ""));

  // The info card must repeat the face of the option held, in both forms, and lasts no longer than
  // the press.
  for (const auto& [option, name] : {std::pair("CategoryOption1", ""), std::pair("CategoryOption2", "أندية العرب")}) {
    player.Press(player.Aim(std::string(option) + "/InfoButton"));
    player.Step(2);
    EXPECT_EQ(face("InfoCard"), face(option));
    EXPECT_EQ(player.TextOf("InfoCard/Choice Text"), name);
    player.Release();
    EXPECT_FALSE(Get("InfoCard").IsActive());
  }
  player.Tap("CategoryOption2/Touch");
  EXPECT_EQ(Await(std::move(asked), 1s), 4);

  asked = view.ChooseFromChoices(kMe, eChoiceType::Difficulty, {1, 3, 4});
  player.Wait(14s);
  EXPECT_FALSE(asked.IsDone());
  // Nobody taps, so the clock decides between 14 and 16 seconds, and it must yield one of the ids
  // offered and never kNone.
  EXPECT_THAT(Await(std::move(asked), 2s), AnyOf(1, 3, 4));
}

TEST_F(ChoicesTest, TheOpponentsOptionsLieFaceDownUntilTheHostGoesOn) {
  auto shown = view.ChooseCardFromChoices(kThem, {{kA1, kT2, kK3}, {kMe, eMatchItems::Hand}, eChooseCardReason::Take});
  player.Wait(3s);
  // Three seconds pass without an end, for the view cannot know the opponent's choice. It gives
  // kNone once the host sends a task.
  EXPECT_FALSE(shown.IsDone() || player.Sees("CardOption1/Front_Sprite"));
  view.AddTask([] { return Task<>(); });
  EXPECT_EQ(Await(std::move(shown), 1s), kNone);

  shown = view.ChooseFromChoices(kThem, eChoiceType::Players, {0, 1, 2});
  player.Wait(14s);
  EXPECT_FALSE(shown.IsDone() || player.Sees("CategoryOption1/Choice Text"));
  // The opponent's category pick, unlike the card pick above, ends by itself with no task from the
  // host, and still without an answer.
  EXPECT_EQ(Await(std::move(shown), 2s), kNone);
}

}  // namespace
}  // namespace marma::testing
