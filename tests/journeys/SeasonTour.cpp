/*
 * Walks through the shop, the gifts and the leaderboards and takes a numbered screenshot at each
 * stop, without expectations of its own about what is shown. States that would take days of play,
 * such as a streak or a filled board, are written to the server while the panel is closed, and
 * show when it is opened again.
 */
#include "economy/records/CloudCodeManager.h"
#include "server/store/Progress.h"
#include "tests/journeys/Regular.h"

namespace marma::testing {
namespace {

class TourOfTheSeason : public Regular {
 protected:
  explicit TourOfTheSeason(const std::function<void(server::Options&)>& adjust = {}) : Regular(adjust) {}

  void Snap(const std::string& name) {
    player.Wait(800ms);
    player.Snap(name);
  }
};

TEST_F(TourOfTheSeason, Shop) {
  StartAtHome();
  Snap("60-home");
  player.Tap("ShopTab");
  Snap("61-shop");
  ShopFor("PacksShelfTab", "BRONZE_PACK_COINS");
  Snap("62-shop-confirm");
  TakePopup();
  Snap("63-shop-gift");
  TakePopup();
  Snap("63-shop-packs");
  player.Tap("GemsTab");
  Snap("64-shop-gems");
  player.Tap("Buy_GEMS_MEDIUM_MONEY");
  Snap("65-test-purchase");
  player.Tap("CancelPurchaseButton");

  player.Tap("PlayTab");
  player.Tap("AdButton");
  // Adds to the 800 ms of Snap(), so the ad is pictured 2.8 seconds after the tap.
  player.Wait(2s);
  Snap("66-placeholder-ad");
}

class TourWithoutAStore : public TourOfTheSeason {
 protected:
  TourWithoutAStore() : TourOfTheSeason(CloseTheStore) {}
};

TEST_F(TourWithoutAStore, Shop) {
  StartAtHome();
  player.Tap("ShopTab");
  Snap("66-shop-without-a-store");
}

TEST_F(TourOfTheSeason, Gifts) {
  StartAtHome();
  player.Tap("ObjectivesButton");
  Snap("67-objectives-new");
  player.Tap("ExitPanelButton");

  const ObjectiveSet today = Await(CloudCodeManager::GetActiveObjectives()).dailyObjectives;
  server.Transact([&](server::Transaction& db) {
    using namespace server::progress;
    // Three days claimed, the last of them 25 hours ago: more than a day, so the fourth is due,
    // and less than two, so the streak holds. Day 4 is tapped below.
    Save(db, PlayerId(), Streak{3, server.Now() - 25h});
    for (int slot = 0; slot < 3; ++slot) {
      const int target = today.objectives[slot].targetValue;
      // Gives the three cards different states: slots 0 and 1 reach their target, slot 0 alone has
      // the flag set, and slot 2 stops at half its target, rounded down.
      Save(db, PlayerId(), {0, slot, today.date}, {slot == 2 ? target / 2 : target, slot == 0, server.Now()});
    }
  });
  player.Tap("ObjectivesButton");
  Snap("68-objectives");
  player.Tap("ExitPanelButton");
  player.Tap("DailyRewardsButton");
  Snap("69-daily-rewards");
  player.Tap("Day4/DayBadge");
  Snap("70-daily-gift");
}

TEST_F(TourOfTheSeason, Leaderboards) {
  StartAtHome();
  player.Tap("ClubTab");
  Snap("71-club");
  player.Tap("LeagueCard");
  Snap("72-leaderboard-empty");
  player.Tap("Leaderboard/InfoButton");
  Snap("73-leaderboard-info");
  player.Tap("ExitPanelButton");
  player.WaitUntilGone("LeaderboardInfo");
  player.Tap("ExitPanelButton");

  AddRivals({"wins_bucket", "worldcup_wins_global"});
  // Lands between rivals with 16 and 14 points, in fifth place.
  Score("wins_bucket", PlayerId(), 15);
  player.Tap("LeagueCard");
  Snap("74-leaderboard");
  player.Tap("RewardsButton");
  Snap("75-prize-preview");
  player.Tap("RewardPreview/CloseButton");
  player.Tap("ExitPanelButton");

  player.Tap("EventCard");
  Snap("76-event");
  player.Tap("EventLeaderboardButton");
  Snap("77-event-leaderboard");
  player.Tap("Tab1");
  Snap("77-event-leaderboard-empty");
  player.Tap("Leaderboard/InfoButton");
  Snap("77-event-rules");

  // A week on, the bucket that the player scored in is over and its prize is waiting.
  Relaunch(std::chrono::days(7));
  player.Aim("PopupButton0");
  Snap("78-season-prize");
  TakePopup();
  player.Tap("Play/InfoButton");
  player.Tap("Page2");
  Snap("79-how-to-play");
}

}  // namespace

}  // namespace marma::testing
