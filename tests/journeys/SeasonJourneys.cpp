/*
 * Checks what a player gets for coming back: daily gifts, objectives, leaderboard prizes and the
 * info panels. Time moves on by relaunching the game a given span later, while replies of the
 * server are faked, lost or cut off to see that a gift is neither paid twice nor promised in vain.
 * Progress and scores can be written straight to the server, which spares the tests from playing
 * matches. The outcome is read off the screen and, in many tests, from the analytics events as
 * well.
 */
#include "economy/records/CloudCodeManager.h"
#include "economy/rewards/DailyRewardsManager.h"
#include "economy/rewards/ObjectivesView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "server/store/Progress.h"
#include "tests/journeys/Regular.h"

namespace marma::testing {
namespace {

class DailyGift : public Regular {
 protected:
  DailyGift() {
    // Lets the calendar open by itself, which Claim() counts on.
    wantsDuePanels = true;
    SkipFirstRun();
  }

  /// From the calendar that opens by itself.
  std::string Claim(int day) {
    const std::string badge = fmt::format("Day{0}/DayBadge", day);
    player.Aim("ExitPanelButton");
    // The objectives may come up ahead of the calendar. The exit button is tapped for them alone,
    // since closing the calendar would take the day's badge away.
    if (player.Sees("ObjectivesPanel")) player.Tap("ExitPanelButton");
    player.Tap(badge);
    const std::string popup = TakePopup();
    EXPECT_TRUE(player.Sees(fmt::format("Day{0}/Check", day)));
    WaitForHome();
    return popup;
  }
};

class Objectives : public Regular {
 protected:
  /// On the server only: the game has yet to hear of it.
  Objective ReachTheFirstOfTheDay() {
    const ObjectiveSet day = Await(CloudCodeManager::GetActiveObjectives()).dailyObjectives;
    Objective reached = day.objectives.front();
    server.Transact([&](server::Transaction& db) {
      server::progress::Save(db, PlayerId(), {.slot = reached.index, .periodStart = day.date},
                             {.value = reached.targetValue, .advancedAt = server.Now()});
    });
    // The copy was fetched before the progress was saved, so its status has to be set by hand to
    // match the server.
    reached.status = ObjectiveStatus::Claimable;
    return reached;
  }
};
using Season = Regular;

TEST_F(DailyGift, AMissedDayStartsTheWeekAgainAndAWholeWeekPaysEveryDay) {
  Claim(1);
  Relaunch(25h);
  Claim(2);
  // Short of a full day since the last claim, so day 3 is on the calendar but can't be taken yet.
  Relaunch(23h);
  WaitForHome();
  player.Tap("DailyRewardsButton");
  EXPECT_FALSE(player.WaitFor<Button>("Day3/DayBadge").IsInteractable());

  // The first relaunch below comes 23 + 26 = 49 hours after day 2 was claimed, which is too late
  // for the streak, so the week starts again at day 1. The later ones come about 26 hours after a
  // claim and keep it. The expression gives days 1 to 7 and then 1 again for the eighth amount.
  int day = 0;
  for (const char* amount : {"100+", "250+", "2+", "1+", "300+", "25+", "1+", "100+"}) {
    Relaunch(26h);
    EXPECT_THAT(Claim(day++ % 7 + 1), HasSubstr(amount));
  }
  EXPECT_EQ(player.TextOf("CurrencyHud"), "1100\n55\n900\n7");
  EXPECT_THAT(Reported("DailyReward_Claimed", "dayNumber"),
              ElementsAreArray(std::vector<AnalyticsValue>{1, 2, 1, 2, 3, 4, 5, 6, 7, 1}));
}

TEST_F(DailyGift, TheCalendarOpensWhenADayFallsDueAndStartsOverWhenTheStreakLapses) {
  Claim(1);
  // Twenty seconds short of a day, so the gift falls due while home is already open and the
  // calendar has to open without a launch.
  Relaunch(24h - 20s);
  WaitForHome();
  Claim(2);

  // Just short of two days: the streak lapses while home is open, which puts day 1 back on offer
  // and takes a single reset.
  Relaunch(48h - 25s);
  WaitForHome();
  player.WaitFor("Day1/SelectedGlow");
  EXPECT_EQ(server.CountRequests("ResetPlayerStatus"), 1);
}

TEST_F(DailyGift, ADayThatFallsDueUnderTheOpenCalendarIsOfferedOnce) {
  Claim(1);
  Relaunch(24h - 20s);
  WaitForHome();
  player.Tap("DailyRewardsButton");
  player.WaitFor("Day2/SelectedGlow");
  player.Tap("Day2/DayBadge");
  TakePopup();
  player.Tap("ExitPanelButton");
  // Gives the calendar time to open by itself again, which it must not do for a day that has been
  // claimed.
  player.Wait(2s);
  EXPECT_FALSE(player.Sees("DailyRewardUIManager"));
}

TEST_F(DailyGift, AClockThatRunsDaysAheadAsksForOneReset) {
  WaitForHome();
  DailyRewardStatus lapsed = *Await(DailyRewardsManager::FetchStatus());
  // The status is four days older than the server's own, and the reply is repeated, so a reset
  // does not change what the game is told. A game that reset whenever it saw a lapsed streak would
  // go on asking.
  lapsed.lastTimeClaimed -= 96h;
  server.ReplyNext("Module_DailyRewards", {200, ToJson(lapsed)}, 100);

  Relaunch();
  WaitForHome();
  EXPECT_EQ(server.CountRequests("ResetPlayerStatus"), 1);
}

TEST_F(Objectives, AreEarnedInMatchesAndAskToBeClaimed) {
  StartAtHome();
  for (int matches = 0; !player.Sees("ObjectivesPanel"); ++matches) {
    // Allows three matches at most: the test fails when a fourth would start without the panel
    // having opened.
    ASSERT_LT(matches, 3);
    PlayAMatch();
    player.Tap("MatchResultScreen/ContinueButton");
    player.WaitFor("DeckButton");
    player.Wait(3s);
  }

  const std::string before = player.TextOf("CurrencyHud");
  player.Tap("DailyPage/ClaimButton");
  // Written "80+", so that the right-to-left label shows "+80".
  EXPECT_THAT(TakePopup(), ContainsRegex("[0-9]\\+"));
  EXPECT_TRUE(player.Sees("DailyPage/Completed"));
  EXPECT_NE(player.TextOf("CurrencyHud"), before);
  EXPECT_THAT(events, Contains(Key("Objective_Claimed")).Times(1));
}

TEST_F(Objectives, AClaimThatBringsANewSetHidesSurplusCardsAndReportsWhatWasClaimed) {
  StartAtHome();
  ObjectiveContainer sets = Await(CloudCodeManager::GetActiveObjectives());
  auto& daily = sets.dailyObjectives.objectives;
  daily.front() = {
      .status = ObjectiveStatus::Claimable, .type = "Win", .targetValue = 3, .isConsecutive = true, .giftId = "GEM"};
  server.ReplyNext("GetActiveObjectives", {200, ToJson(sets)});
  // `daily` refers into `sets`, but the first reply has already been turned into JSON and keeps
  // the objective. The second lacks it, so the id reported has to come from the card that was
  // claimed: type "Win", target 3 and consecutive give "Win_3_conse".
  daily.erase(daily.begin());
  server.ReplyNext("ClaimObjectiveGift", {200, ToJson(sets)});

  player.Tap("ObjectivesButton");
  player.Tap("ClaimButton");
  TakePopup();
  // The panel had one card more before the claim; the card left over has to be inactive, not just
  // emptied.
  EXPECT_THAT(Get("DailyPage").FindAll<ObjectiveCardView>(Node::Search::ActiveOnly), SizeIs(2));
  EXPECT_THAT(Reported("Objective_Claimed", "objectiveId"), ElementsAre(AnalyticsValue("Win_3_conse")));
}

TEST_F(Objectives, AGiftTakenOnAnotherPhoneIsRefusedAndShowsNoPrize) {
  StartAtHome();
  const Objective reached = ReachTheFirstOfTheDay();
  player.Tap("ObjectivesButton");
  player.Aim("DailyPage/ClaimButton");

  // Claimed behind the screen's back, once the button is there to be tapped. Done earlier, the
  // panel would open with the gift already taken and there would be no refusal to see.
  Await(CloudCodeManager::ClaimObjectiveGift(reached));
  ExpectError("already been claimed");
  player.Tap("DailyPage/ClaimButton");
  EXPECT_THAT(TakePopup(), HasSubstr("حصلت حاجة مش متوقعة"));
  WaitForHome();
  EXPECT_FALSE(player.Sees("PopupButton0"));
  EXPECT_THAT(Reported("Objective_Claimed", "objectiveId"), IsEmpty());
}

TEST_F(Objectives, AClaimWhoseReplyIsLostShowsTheGiftThatItWasGranted) {
  StartAtHome();
  ReachTheFirstOfTheDay();
  player.Tap("ObjectivesButton");
  const std::string before = player.TextOf("CurrencyHud");
  // The claim is carried out and just its reply goes missing, so the game has to look at the
  // objectives again to learn that the gift was granted.
  server.FailNext("ClaimObjectiveGift", TestServer::Fault::LostReply);
  player.Tap("DailyPage/ClaimButton");
  EXPECT_THAT(TakePopup(), ContainsRegex("[0-9]\\+"));
  EXPECT_TRUE(player.Sees("DailyPage/Completed"));
  EXPECT_NE(player.TextOf("CurrencyHud"), before);
  EXPECT_THAT(events, Contains(Key("Objective_Claimed")).Times(1));
}

TEST_F(Objectives, AClaimWhoseReplyAndSecondLookAreBothLostShowsNoPrizeAndTheGiftLater) {
  AllowError("Cannot connect to the server.");
  StartAtHome();
  ReachTheFirstOfTheDay();
  player.Tap("ObjectivesButton");
  server.FailNext("ClaimObjectiveGift", TestServer::Fault::LostReply);
  // Makes that second look fail too. The game can't tell whether the claim went through, so it
  // shows the error and reports nothing; the gift appears as completed when the panel is opened
  // later.
  server.FailNext("GetActiveObjectives", TestServer::Fault::Unreachable);
  player.Tap("DailyPage/ClaimButton");
  EXPECT_THAT(TakePopup(), HasSubstr("حصلت حاجة مش متوقعة"));
  EXPECT_THAT(Reported("Objective_Claimed", "objectiveId"), IsEmpty());

  WaitForHome();
  player.Tap("ObjectivesButton");
  EXPECT_TRUE(player.Sees("DailyPage/Completed"));
  EXPECT_FALSE(player.Sees("DailyPage/ClaimButton"));
}

TEST_F(Season, ShowsTheStandingsAndPaysItsPrizeOnce) {
  StartAtHome();
  AddRivals({"wins_bucket", "wins_global"});
  player.Tap("LeaderboardButton");
  player.Aim("EmptyBoard");
  EXPECT_FALSE(Get<Selectable>("Tab0").IsInteractable()) << "a bucket is for those who have played in it";
  EXPECT_FALSE(Get<Selectable>("RewardsButton").IsInteractable());
  player.Tap("Tab1");
  EXPECT_EQ(player.TextOf("CenterBanner"), "أسد_الملاعب\n22\n1");
  EXPECT_FALSE(player.Sees("MainPlayerRankDisplay"));
  player.Tap("ExitPanelButton");

  // Falls between the rivals' 22 and 20 points, which makes the player second.
  Score("wins_bucket", PlayerId(), 21);
  player.Tap("LeaderboardButton");
  player.Tap("RewardsButton");
  EXPECT_EQ(player.TextOf("RightBanner/UserName"), kPlayerName);
  EXPECT_EQ(player.TextOf("RewardPreview/RewardAmount"), "1000");

  Relaunch(std::chrono::days(7));
  player.Tap("Close_Button");
  Relaunch();
  // The position is kept so that the second tap lands on the same spot even if the first has
  // closed the popup.
  const Vec2 claim = player.Aim("PopupButton0");
  EXPECT_TRUE(player.Reads("المركز التاني"));
  player.TapAt(claim);
  player.TapAt(claim);
  WaitForHome();
  // Holds the prize of 1000 once; a double tap that paid twice would give 2500.
  EXPECT_EQ(Balance("COIN"), "1500");

  Relaunch();
  WaitForHome();
  EXPECT_EQ(Balance("COIN"), "1500");
  EXPECT_EQ(server.CountRequests("CheckLeaderboardReward"), 1);
}

TEST_F(Season, APrizeIsOfferedOnceAcrossAFailedClaimAndAReloadOfHome) {
  StartAtHome();
  Score("wins_bucket", PlayerId(), 1);
  Relaunch(std::chrono::days(7));
  player.Aim("PopupButton0");
  player.Wait(2s);

  ExpectError("Cannot connect");
  server.FailNext("purchases", TestServer::Fault::Unreachable);
  // The prize comes first, and its claim fails for want of a server; the next popup tells of the
  // failure.
  TakePopup();
  TakePopup();
  PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
  player.Wait(1s);
  TakePopup();
  player.Wait(3s);

  EXPECT_THAT(TakePopup(), HasSubstr("المركز الأول"));
  player.Wait(2s);
  EXPECT_FALSE(player.Sees("PopupButton0"));
  EXPECT_EQ(Balance("COIN"), "2000");
}

TEST_F(Season, AnEventMatchCountsOnTheEventsOwnBoards) {
  StartAtHome();
  player.Tap("EventButton");
  PlayAMatch("EventScreen/PlayButton");
  player.Tap("MatchResultScreen/ContinueButton");
  WaitForHome();

  player.Tap("LeaderboardButton");
  // The event match has left the ordinary board empty for this player, while the event's own board
  // names them further down.
  player.Aim("EmptyBoard");
  player.Tap("ExitPanelButton");
  player.Tap("EventButton");
  player.Tap("EventLeaderboardButton");
  player.Tap("Tab1");
  EXPECT_EQ(player.TextOf("CenterBanner/UserName"), kPlayerName);
  EXPECT_FALSE(player.Sees("Tab2"));
}

TEST_F(Season, AnInfoPanelSettlesOnPagesAndReportsHowFarItWasRead) {
  StartAtHome();
  player.Tap("Play/InfoButton");
  // A drag of 300 goes one page on and -300 one page back, so the reader ends on Page1 after
  // having been on Page2.
  for (const auto& [drag, page] : {std::pair{300.f, "Page1"}, {300.f, "Page2"}, {-300.f, "Page1"}}) {
    player.DragBy("HowToPlayInfo/Pages", {drag, 0});
    player.Wait(500ms);
    EXPECT_TRUE(player.WaitFor<Toggle>(page).IsOn());
  }
  // One step out of the three that make up the scroll range.
  EXPECT_NEAR(player.WaitFor<ScrollView>("HowToPlayInfo/Pages").HorizontalPosition(), 1 / 3.f, 0.001);

  player.Tap("ExitPanelButton");
  WaitForHome();
  // Reports the furthest page reached, 2, and not Page1, where the panel was closed.
  EXPECT_THAT(Reported("InfoPanelFirstOpen", "PageIndex"), ElementsAre(AnalyticsValue(2)));
  EXPECT_THAT(Reported("InfoPanelFirstOpen", "FirstOpen"), Each(AnalyticsValue(true)));
}

}  // namespace

}  // namespace marma::testing
