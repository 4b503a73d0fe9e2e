/*
 * Shows the end of a match from made-up turn scores and checks what the player sees, what
 * analytics records and what reaches the device. Show is the way in for most tests: it builds a
 * new match view, seats the player second and waits for the results to be shown. Recorded events
 * pile up in one list that the tests compare in order. The last test leaves the match view out and
 * drives the curtain of the versus screen.
 */
#include "matchview/MatchWorldView.h"
#include "matchview/endmatch/VersusScreen.h"
#include "platform/device/ServiceSettings.h"
#include "tests/support/TestDevice.h"
#include "tests/support/scene/SceneTest.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using Scores = std::vector<PerPlayer<int>>;

/// The end of a match on the guest's device, so that the player's goals come second.
class EndMatch : public SceneTest, public Lifetime {
 protected:
  EndMatch() {
    auto& analytics = server.InstallSignedInServices().analytics;
    analytics.StartDataCollection();
    analytics.Recorded.Subscribe(*this,
                                 [this](const auto& name, const auto& values) { events.emplace_back(name, values); });
  }

  // Takes one pair of running totals per turn, the opponent's goals first, and the server's reply
  // as JSON. The default reply carries no rewards.
  void Show(const Scores& scores, const std::string& reply = "{}") {
    // The former view has to go first, or lookups by name could find its parts in place of the new
    // ones.
    if (view) view->Destroy();
    view = Instantiate<MatchWorldView>("MatchView");
    view->PlayersMatchData() = {PlayerMatchData{.playerName = "أبو_كريم"}, PlayerMatchData{.playerName = "صقر_النيل"}};
    // Seat 1 is the player's, which makes the second name and the second number of a score their
    // own.
    view->ViewAssignHandler(1);
    view->SetPlayersDataHandler();
    std::vector<MatchTurnResult> turns;
    for (const PerPlayer<int>& score : scores) turns.push_back({.scores = score});
    Await(view->ShowMatchResultsHandler(FromJson<EndMatchResult>(reply), turns));
    player.Wait(1s);
  }

  TestDevice& device = TestDevice::Install();
  TestServer server;
  MatchWorldView* view = nullptr;
  std::vector<std::pair<std::string, AnalyticsParameters>> events;
};

TEST_F(EndMatch, EveryMomentIsReportedAndOnlyTheFirstIsPlayed) {
  using enum eBigMoment;
  // Every row gives the totals after each turn, the ids expected in analytics and the one moment
  // expected on screen. A final 1:5 yields nothing, while 1:6, a lead of five, reports 2 and plays
  // Boom. With 2:0, 2:2, 2:3 both 0 and 1 are reported, yet only Remontada, the first, is played.
  const struct {
    Scores scores;
    std::vector<int> reported;
    std::vector<eBigMoment> played;
  } cases[] = {
      {{{4, 0}, {3, 3}}, {}, {}},
      {{{1, 5}}, {}, {}},
      {{{1, 6}}, {2}, {Boom}},
      {{{1, 0}, {1, 1}, {1, 2}}, {1}, {Plus90}},
      {{{2, 0}, {2, 2}, {2, 3}}, {0, 1}, {Remontada}},
      {{{2, 0}, {2, 3}, {3, 3}, {3, 4}}, {1}, {Plus90}},
      {{{0, 2}, {3, 2}, {7, 2}}, {0, 2}, {Remontada}},
      {{{0, 0}, {7, 0}}, {1, 2}, {Plus90}},
  };
  std::vector<eBigMoment> played;
  BigMoments::BigMomentStarted.Subscribe(*this, [&](eBigMoment moment) { played.push_back(moment); });

  for (const auto& match : cases) {
    SCOPED_TRACE(PrintToString(match.scores));
    // Both logs outlive a match, so they are emptied before the next one is shown.
    events.clear();
    played.clear();
    Show(match.scores);

    decltype(events) expected;
    for (const int id : match.reported) expected.push_back({"Big_Moments", {{"BigMomentId", id}}});
    EXPECT_EQ(events, expected);
    EXPECT_EQ(played, match.played);
    EXPECT_FALSE(Get("Big Moments Parent").IsActive());
    if (!played.empty()) {
      const auto [low, high] = std::ranges::minmax(match.scores.back());
      // This comes down to the player's own goals: after 1:6 the text is 6, and after 7:0, a
      // moment of the opponent's, it is 0.
      const bool won = match.scores.back()[1] == high;
      EXPECT_EQ(Get<QQuickItem>("Main Text").findChild<Label*>()->Text(), std::to_string(won ? high : low));
    }
  }
}

TEST_F(EndMatch, TheResultIsToldFromThePlayersSide) {
  // Scores are running totals, so the end is 4:2 and not 7:2. The gems come with an amount of 0,
  // and such a reward is left out of the screen.
  Show({{3, 0}, {4, 2}}, R"({"Rewards": {"Currency": [{"Id": "COIN", "Amount": 40}, {"Id": "GEM", "Amount": 0}]}})");
  EXPECT_TRUE(player.Sees("Lose"));
  EXPECT_FALSE(player.Sees("Win") || player.Sees("Draw") || player.Sees("Gems"));
  EXPECT_EQ(player.TextOf("OwnSide"), "صقر_النيل");
  EXPECT_EQ(player.TextOf("OwnTotal"), "2");
  EXPECT_EQ(player.TextOf("OpponentTotal"), "4");
  EXPECT_EQ(player.TextOf("Coins"), "40");

  // The second opening proves that the rows are not added again to those of the first.
  for (int opening = 0; opening < 2; ++opening) {
    player.Tap("RoundsButton");
    EXPECT_EQ(player.TextOf("Rounds"), "0\nالدور 1\n3\n2\nالدور 2\n4");
    player.Tap("CloseRoundsButton");
  }
  player.Tap("ShareButton");
  player.WaitUntil([&] { return !device.shared.empty(); }, "the share sheet");
  EXPECT_THAT(device.shared[0].text,
              AllOf(StartsWith("دايما جاهز"), EndsWith("\r\n" + ServiceSettings::Get().webSite)));
}

TEST_F(EndMatch, NoTurnsAndNoRewardsAreAGoallessDraw) {
  // An explicit null has to be read like missing rewards, and an empty list of turns like 0:0.
  Show({}, R"({"Rewards": null})");
  EXPECT_TRUE(player.Sees("Draw"));
  EXPECT_EQ(player.TextOf("OwnTotal"), "0");
  EXPECT_FALSE(player.Sees("Coins"));
  EXPECT_TRUE(player.CanTap("MatchResultScreen/ContinueButton"));
}

TEST_F(EndMatch, OnlyAgreeingToRateOpensTheStore) {
  Show({});
  // The refusal comes first, so the check at the head of the second round shows that it opened
  // nothing.
  for (const char* answer : {"PopupButton2", "PopupButton1"}) {
    EXPECT_THAT(device.openedUrls, IsEmpty());
    player.Tap("RateUsButton");
    player.Tap(answer);
    player.WaitUntilGone(answer);
  }
  EXPECT_THAT(device.openedUrls, SizeIs(1));
  EXPECT_THAT(events, ElementsAre(Key("Rating_Later"), Key("Rating_Done")));
}

TEST_F(EndMatch, TheCurtainShowsTheOpponentAndSurvivesBeingTurnedBack) {
  Instantiate<VersusScreen>();
  int shuffles = 0;
  VersusScreen::FindingPlayer.Subscribe(*this, [&] { ++shuffles; });

  // Opened before it has moved, and halfway.
  for (const Seconds after : {0ms, 500ms}) {
    const Task<> closing = VersusScreen::CloseVersusScreen();
    RunFor(after);
    VersusScreen::OpenVersusScreen();
    player.Wait(2s);
    // Whoever awaits the closing must be released even though the curtain never shut, and the
    // search for a player must not have begun.
    EXPECT_TRUE(closing.IsDone());
    EXPECT_FALSE(Get("Curtain").IsActive());
    EXPECT_EQ(shuffles, 0);
  }

  Await(VersusScreen::CloseVersusScreen());
  EXPECT_TRUE(Get("Curtain").IsActive());
  player.Wait(500ms);
  // The player sits at 1, so the opponent's avatar is the one at index 0.
  VersusScreen::SetOpponentAvatarImage({PlayerMatchData{.avatar = {"AVATAR_FULLAVATAR__LION"}}, {}}, 1);
  VersusScreen::OpenVersusScreen();
  player.Wait(2s);
  // The count must stand at exactly three, two seconds after the opening was asked for.
  EXPECT_EQ(shuffles, 3);
  EXPECT_EQ(Get("OpponentAvatar").Find<PictureView>()->Shown(), "cosmetics/AVATAR_FULLAVATAR__LION");
  EXPECT_FALSE(Get("Curtain").IsActive());
}

}  // namespace
}  // namespace marma::testing
