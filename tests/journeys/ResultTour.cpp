/*
 * Stages the ends of matches on a match view that is fed nothing but players, scores by round and
 * rewards. The result sequence is spawned rather than awaited, so a test can wait for a moment of
 * it, picture it and look for its sound among those played. One test stands apart and covers the
 * curtain that hides home while players are sought.
 */
#include "foundation/SoundManager.h"
#include "matchview/MatchWorldView.h"
#include "matchview/endmatch/VersusScreen.h"
#include "platform/scene/Scenes.h"
#include "shell/popups/PopupManager.h"
#include "tests/journeys/Journey.h"

namespace marma::testing {
namespace {

/// Shows how matches end without playing them, on a match view that takes the home screen's place.
class TourOfResults : public Tour {
 protected:
  TourOfResults() { StartAtHome(); }

  void EndMatch(const std::vector<PerPlayer<int>>& scores, Rewards rewards) {
    // Comes before the match view is created, so that the loop touches home's nodes and not the
    // new view.
    for (Node* home : Scenes::Root()->Children()) home->SetActive(false);
    auto& view = *Instantiate<MatchWorldView>("MatchView");
    // The own player is at index 0, in line with the handler call below, so the first number of a
    // score is the player's own.
    view.PlayersMatchData() = {PlayerMatchData{.playerName = kPlayerName},
                               PlayerMatchData{.avatar = {"AVATAR_FULLAVATAR__CURLY"}, .playerName = "أبو_كريم"}};
    view.ViewAssignHandler(0);
    view.SetPlayersDataHandler();
    view.Find("PauseButton")->SetActive(false);

    std::vector<MatchTurnResult> turns;
    for (const PerPlayer<int>& score : scores) turns.push_back({.scores = score});
    view.Spawn(view.ShowMatchResultsHandler({.rewards = std::move(rewards), .adMultiplier = 2}, turns));
  }
  void SnapMoment(SoundClip cue, Seconds after, const std::string& name) {
    player.WaitFor("Big Moments Parent");
    player.Wait(after);
    player.Snap(name);
    EXPECT_THAT(sounds, Contains(cue));
  }
  void SnapResult(const std::string& outcome, SoundClip cue, const std::string& name) {
    player.WaitFor("MatchResultScreen/" + outcome);
    player.Wait(1.2s);
    player.Snap(name);
    EXPECT_THAT(sounds, Contains(cue));
  }
  static Rewards Paid(int coins, int gems) { return {{{"COIN", coins}, {"GEM", gems}}, {}}; }
};

TEST_F(Tour, Curtain) {
  StartAtHome();
  Await(VersusScreen::CloseVersusScreen());
  VersusScreen::UpdateStatus("البحث عن لاعبين");
  player.Wait(700ms);
  player.Snap("19-curtain");
  EXPECT_FALSE(player.CanTap("PlayButton"));
  EXPECT_THAT(sounds, AllOf(Contains(SoundClip::ShakeMusic).Times(1), Contains(SoundClip::FindingPlayer).Times(4)));
  EXPECT_NE(SoundManager::Instance().SourceOf(Sounds::Sound_Effects).Pitch(), 1);

  // Whatever sends the player home also opens it.
  Await(Scenes::Load("HomeScene"));
  player.WaitUntilGone("VersusScreen/Curtain");
  // Still the one time from closing: opening the curtain does not play the clip again.
  EXPECT_THAT(sounds, Contains(SoundClip::ShakeMusic).Times(1));
}

TEST_F(TourOfResults, AComebackIsWon) {
  // The pairs are running totals, own score first: 0-3 down after the second round, level at 3-3
  // after the fourth, 6-3 at the end.
  EndMatch({{0, 1}, {0, 3}, {1, 3}, {3, 3}, {4, 3}, {4, 3}, {6, 3}}, Paid(120, 2));
  SnapMoment(SoundClip::Remontada, 2.8s, "29p-comeback");
  SnapResult("Win", SoundClip::MatchWin, "29s-win");

  player.Tap("RoundsButton");
  player.WaitFor("RoundInfo");
  player.Snap("29t-rounds");
}

TEST_F(TourOfResults, ALateGoalIsConceded) {
  // Level at 2-2 until the last round, which the opponent takes to 2-3.
  EndMatch({{1, 0}, {2, 2}, {2, 3}}, Paid(30, 0));
  SnapMoment(SoundClip::Plus90, 4.5s, "29q-late-goal");
  SnapResult("Lose", SoundClip::MatchLose, "29u-loss");
}

TEST_F(TourOfResults, ARout) {
  EndMatch({{3, 0}, {7, 1}}, Paid(120, 0));
  SnapMoment(SoundClip::Boom, 3.4s, "29r-rout");
}

TEST_F(TourOfResults, AWalkover) {
  // Raised before the match ends. The popup is still there after the result has been pictured, and
  // goes when its button is tapped.
  PopupManager::Instance().MainPopupInvoker().OpponentDisconnectedPopup();
  EndMatch({{1, 0}}, Paid(120, 0));
  SnapResult("Win", SoundClip::MatchWin, "29w-walkover");
  player.Tap("PopupButton0");
  player.WaitUntilGone("PopupButton0");
}

TEST_F(TourOfResults, ADraw) {
  EndMatch({{0, 2}, {3, 3}}, Paid(60, 0));
  SnapResult("Draw", SoundClip::MatchDraw, "29v-draw");

  EXPECT_TRUE(player.CanTap("MultiplyRewardsButton"));
  // The button is not tapped and no ad runs. The event is raised by hand with the draw's 60 coins
  // doubled to 120, as the multiplier of 2 has it, and the report sent by the time home is back
  // counts the ad as clicked.
  EndMatchMultiplyRewardsButton::EndMatchResultsUpdate().Raise({.rewards = Paid(120, 0)});
  player.Wait(1s);
  EXPECT_EQ(player.TextOf("MatchResultScreen/Coins"), "120");
  player.Tap("MatchResultScreen/ContinueButton");
  WaitForHome();
  const AnalyticsParameters report{
      {"AdButtonShown", true}, {"AdButtonClicked", true}, {"IsWinnerValue", -1}, {"Multiplier", 2}};
  EXPECT_THAT(events, Contains(Pair("EndMatchRewardedAd", report)));
}

}  // namespace
}  // namespace marma::testing
