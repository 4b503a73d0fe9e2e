#include "economy/records/DailyRewards.h"
#include "economy/records/TokenDetails.h"
#include "tests/server/EconomyTest.h"

namespace marma::testing {
namespace {

using std::chrono::days;

class ProgressTest : public EconomyTest {
 protected:
  TicketData Tickets() { return Call(ali, "Module_Economy/RefreshTicketStatus").As<TicketData>(); }

  int WatchAd(const char* currency = "COIN", int amount = 75) {
    return ali
        .Call("Module_Economy", "AddCurrency",
              Json::Object({{"currencyId", currency}, {"amount", amount}}))["statusCode"]
        .As<int>();
  }

  int WatchAdsUntilRefused() {
    int paid = 0;
    while (paid < 100 && WatchAd() == 200) ++paid;
    return paid;
  }

  DailyRewardStatus Calendar(const std::string& function = "GetDailyRewardsStatus") {
    return Call(ali, "Module_DailyRewards/" + function).As<DailyRewardStatus>();
  }

  ClaimDailyRewardStatus ClaimDay() {
    return Call(ali, "Module_DailyRewards/ClaimDailyReward").As<ClaimDailyRewardStatus>();
  }

  Reply Claim(const Objective& objective) {
    return Send(ali, "Module_Objectives/ClaimObjectiveGift_V2", Json::Object({{"objective", objective}}).Dump());
  }

  /// Moves on to a day whose last objective is to win twice in a row.
  void WaitForAStreakObjective() {
    while (!ObjectivesOf(ali).dailyObjectives.objectives.back().isConsecutive) server.Advance(days(1));
  }
};

TEST_F(ProgressTest, TicketsRefillByTheServersClockUpToTheStock) {
  server.Advance(10h + 7min);
  EXPECT_EQ(Json(Tickets()), Json(TicketData{5, 5, 0, 0, 900, true}));
  SpendAllTickets(ali);
  EXPECT_EQ(Json(Tickets()), Json(TicketData{0, 5, 900, 4500, 900, false}));

  server.Advance(15min - 1ms);
  EXPECT_EQ(Tickets().remainingTime, 1);
  server.Advance(20min + 1ms);
  EXPECT_EQ(HoldingsOf(ali)["TICKET"], 2);
  EXPECT_EQ(Json(Tickets()), Json(TicketData{2, 5, 600, 2400, 900, true}));

  // A bought ticket neither restarts the wait nor takes the place of one that was due.
  ali.Ok("POST", "/v1/economy/purchases/PURCHASE_TICKET");
  EXPECT_EQ(Json(Tickets()), Json(TicketData{3, 5, 600, 1500, 900, false}));
  server.Advance(days(30));
  ali.Ok("POST", "/v1/economy/purchases/PURCHASE_TICKET");
  EXPECT_EQ(Json(Tickets()), Json(TicketData{6, 5, 0, 0, 900, false}));
}

TEST_F(ProgressTest, AdsPayOnlyTheConfiguredCoinsAndOnlySoManyADay) {
  const auto change = Change(ali, [&] {
    EXPECT_THAT((std::array{WatchAd("GEM"), WatchAd("COIN", 1'000'000), WatchAd("COIN", -75)}), Each(403));
    EXPECT_EQ(WatchAdsUntilRefused(), 5);
  });
  EXPECT_EQ(change, (Holdings{{"COIN", 5 * 75}}));

  // The device's midnight may have passed, but only once in a day.
  server.Advance(1h);
  EXPECT_EQ(WatchAdsUntilRefused(), 5);
  server.Advance(22h);
  EXPECT_EQ(WatchAdsUntilRefused(), 0);
  server.Advance(2h);
  EXPECT_EQ(WatchAdsUntilRefused(), 5);
}

TEST_F(ProgressTest, TheCalendarPaysADayAtATimeAndStartsOver) {
  const auto week = Change(ali, [&] {
    for (int day = 0; day < 7; ++day) {
      EXPECT_EQ(Calendar().daysClaimed, day);
      EXPECT_LE(Calendar().NextRewardTime(), server.Now());
      const auto [success, status] = ClaimDay();
      EXPECT_TRUE(success);
      EXPECT_EQ(status.daysClaimed, day + 1);
      EXPECT_EQ(status.lastTimeClaimed, server.Now());

      server.Advance(24h - 1ms);
      EXPECT_EQ(Calendar("ResetPlayerStatus").daysClaimed, day + 1);
      EXPECT_FALSE(ClaimDay().success);
      server.Advance(1ms);
    }
  });
  EXPECT_EQ(
      week,
      (Holdings{{"COIN", 400}, {"TIFO", 250}, {"TICKET", 2}, {"GEM", 25}, {"PACK__BRONZE", 1}, {"PACK__SILVER", 1}}));
  EXPECT_EQ(Calendar().daysClaimed, 0);
  EXPECT_EQ(ClaimDay().dailyRewardStatus.daysClaimed, 1);
}

TEST_F(ProgressTest, AStreakLapsesAfterTwoDaysWhetherOrNotTheDeviceSaysSo) {
  ClaimDay();
  server.Advance(48h - 1ms);
  EXPECT_EQ(Calendar("ResetPlayerStatus").daysClaimed, 1);
  server.Advance(1ms);
  EXPECT_EQ(ClaimDay().dailyRewardStatus.daysClaimed, 1);

  server.Advance(days(9));
  const auto status = Calendar("ResetPlayerStatus");
  EXPECT_EQ(status.daysClaimed, 0);
  EXPECT_GT(status.StreakDeadline(), server.Now());
}

TEST_F(ProgressTest, ObjectivesMoveOnlyBySettlementsAndPayTheirOwnGiftOnce) {
  WaitForAStreakObjective();
  const Objective forged{
      .index = 2, .status = ObjectiveStatus::Claimable, .currentValue = 99, .giftId = "COIN", .giftValue = 9999};
  const auto progress = [&] {
    std::vector<int> values;
    for (const auto& objective : ObjectivesOf(ali).dailyObjectives.objectives) values.push_back(objective.currentValue);
    return values;
  };

  // Matches played, right answers, wins in a row.
  Play(ali, 1, 0);
  EXPECT_THAT(progress(), ElementsAre(1, 7, 1));
  Play(ali, 1, 1);
  EXPECT_THAT(progress(), ElementsAre(2, 10, 0));
  EXPECT_EQ(Claim(forged).status, 409);
  EXPECT_EQ(Claim({.index = 3}).status, 409);
  for (const int conceded : {0, 0, 5}) Play(ali, 1, conceded);
  EXPECT_THAT(progress(), ElementsAre(3, 10, 2));

  const auto change = Change(ali, [&] {
    const auto [daily, weekly] = Claim(forged).body.As<ObjectiveContainer>();
    EXPECT_EQ(Claim(forged).status, 409) << "a gift already taken is refused, not answered as if it were given";
    EXPECT_EQ(daily.objectives.at(2).status, ObjectiveStatus::Claimed);
    EXPECT_EQ(daily.objectives.at(0).status, ObjectiveStatus::Claimable);
    EXPECT_THAT(weekly.objectives, AllOf(SizeIs(3), Contains(Field(&Objective::currentValue, Gt(0)))));
  });
  EXPECT_EQ(change, (Holdings{{"GEM", 8}}));

  server.Advance(days(1));
  EXPECT_THAT(progress(), ElementsAre(0, 0, 0));
  server.Advance(days(7));
  EXPECT_THAT(ObjectivesOf(ali).weeklyObjectives.objectives, Each(Field(&Objective::currentValue, 0)));
}

TEST_F(ProgressTest, ASeasonsPrizeIsOneTokenThatBuysItsCoinsOnce) {
  const auto check = [](const TestPlayer& player) {
    return Call(player, "Module_LeaderboardRewards/CheckLeaderboardReward");
  };
  const std::string token = "LEADERBOARD_TOKEN_TOP1_WINS_BUCKET";
  const auto redeem = [&](const TestPlayer& player) {
    return player.Send("POST", "/v1/economy/purchases/" + token + "_REWARDS").status;
  };
  Play(ali, 1, 0);
  Play(mona, 0, 1);
  EXPECT_TRUE(check(ali)["Data"].IsNull());
  server.Advance(days(7));

  const auto change = Change(ali, [&] {
    const Json prize = check(ali)["Data"];
    EXPECT_EQ(prize["tokenId"], token);
    EXPECT_THAT(check(ali), Succeeds());
    EXPECT_EQ(
        Stored(ali, kRewardHistoryKey)["wins_bucket"],
        Json::Object({{"lastCheckVersion", prize["leaderboardVersion"]}, {"tokenHistory", Json::Array({prize})}}));
    const auto items = ali.Ok("GET", "/v1/economy/inventory").As<GetInventoryResult>().items;
    const auto held = std::ranges::find(items, token, &PlayersInventoryItem::inventoryItemId);
    ASSERT_NE(held, items.end());
    EXPECT_EQ(Json(held->instanceData.As<TokenDetails>()), prize);
    EXPECT_EQ(redeem(ali), 200);
    EXPECT_EQ(redeem(ali), 422);
  });
  EXPECT_EQ(change, (Holdings{{"COIN", 1500}}));

  EXPECT_TRUE(check(mona)["Data"].IsNull());
  EXPECT_EQ(redeem(mona), 422);
}

}  // namespace
}  // namespace marma::testing
