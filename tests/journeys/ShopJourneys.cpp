/*
 * Plays the shop and the rewarded ads by touch, and checks popups, balances and the requests that
 * reach the test server. A popup waits until `TakePopup` takes it, so each test takes them in the
 * order in which they appear. Balances are absolute numbers and build on the starting wallet (500
 * coins, 30 gems), so a change to that wallet moves nearly every expectation here.
 */
#include "economy/shop/ShopManager.h"
#include "tests/journeys/Regular.h"

namespace marma::testing {
namespace {

class Shop : public Regular {
 protected:
  // Serves only products on the gems shelf. The popups that follow the payment are left for the
  // caller to take.
  void PayFor(const std::string& purchaseId) {
    ShopFor("GemsTab", purchaseId);
    player.Tap("ConfirmPurchaseButton");
  }
};

class ShopWithoutAStore : public Regular {
 protected:
  ShopWithoutAStore() : Regular(CloseTheStore) {}
};

using Ads = Regular;

TEST_F(Shop, SellsForCoinsWhileTheyLast) {
  StartAtHome();
  // The popup before the purchase names the amount and the price, the next one congratulates. 500
  // - 300 leaves 200 coins.
  ShopFor("WildCardsTab", "TIFO_SMALL");
  EXPECT_THAT(TakePopup(), AllOf(HasSubstr("x500"), HasSubstr("300")));
  EXPECT_THAT(TakePopup(), HasSubstr("مبروك"));
  EXPECT_EQ(Balance("COIN"), "200");
  EXPECT_EQ(Balance("TIFO"), "900");

  // The 200 coins left do not cover the price of 300. The offer still opens, and the refusal comes
  // as the second popup.
  player.Tap("TIFO_SMALL/Frame");
  TakePopup();
  EXPECT_THAT(TakePopup(), HasSubstr("رصيدك مش مكفّي"));
  EXPECT_EQ(Balance("TIFO"), "900");
  // The refused attempt adds a click but no second "Buy".
  EXPECT_THAT(Reported("ShopAction", "shopActionType"),
              ElementsAre(AnalyticsValue("Click"), AnalyticsValue("Buy"), AnalyticsValue("Click")));
}

TEST_F(Shop, TheTabsFollowTheShelves) {
  StartAtHome();
  player.Tap("ShopTab");
  player.ScrollTo("Buy_GEMS_HUGE_MONEY");
  // No shelf's own tab is tapped here, so only the scrolling can have turned one gold.
  player.DragBy("Shelves", {0, 700});
  player.Wait(1s);
  EXPECT_EQ(Get<Button>("GemsTab").CurrentTone(), Button::Tone::Gold);
  EXPECT_EQ(Get<Button>("OffersTab").CurrentTone(), Button::Tone::Navy);
}

TEST_F(Shop, AStorePurchaseCanBeCancelledAndShowsEachOfItsGifts) {
  StartAtHome();
  ShopFor("OffersTab", "CAPTAIN_OFFER_MONEY");
  player.Tap("CancelPurchaseButton");
  player.Tap("CAPTAIN_OFFER_MONEY/Frame");
  player.Tap("ConfirmPurchaseButton");

  // Each gift has a popup of its own, in this order. The balances then follow as 30 + 150 gems and
  // 500 + 2000 coins.
  for (const char* gift : {"x2", "150", "2000"}) EXPECT_THAT(TakePopup(), HasSubstr(gift));
  EXPECT_EQ(Balance("GEM"), "180");
  EXPECT_EQ(Balance("COIN"), "2500");
  // The cancelled attempt must not have sent a receipt, so just the confirmed one counts.
  EXPECT_EQ(server.CountRequests("/receipts"), 1);

  // An older order that arrives now is not dressed in this offer's gifts.
  ShopManager::IAPManager().IAP_Purchase_Successfull.Raise("GEMS_SMALL_MONEY");
  EXPECT_THAT(TakePopup(), HasSubstr("الشرا تم بنجاح"));
}

TEST_F(Shop, AStorePurchaseThatAKillInterruptsIsGrantedExactlyOnce) {
  StartAtHome();
  int gems = 30;
  // Before the server has the receipt, and after it has paid but before the store has been told.
  for (const char* lastWords : {"/receipts", "/confirmation"}) {
    // Earlier requests stay in the count, so the wait below needs a fresh starting value to notice
    // the new one.
    const int before = server.CountRequests(lastWords);
    server.FailNext(lastWords, TestServer::Fault::Silence);
    PayFor("GEMS_SMALL_MONEY");
    // Relaunching sooner could end the game before the request is out, and the test would miss the
    // moment it is about.
    player.WaitUntil([&] { return server.CountRequests(lastWords) > before; }, lastWords);

    Relaunch();
    EXPECT_THAT(TakePopup(), HasSubstr("الشرا تم بنجاح"));
    WaitForHome();
    EXPECT_EQ(Balance("GEM"), std::to_string(gems += 80));
  }

  // With nothing left to redeem, another launch adds nothing: 30 + 80 + 80 stays 190.
  Relaunch();
  WaitForHome();
  EXPECT_EQ(Balance("GEM"), "190");
}

TEST_F(Shop, ARedemptionThatFailsDoesNotBlockTheNextOne) {
  StartAtHome();
  ExpectError("");
  server.FailNext("/receipts", TestServer::Fault::Unreachable);
  PayFor("GEMS_SMALL_MONEY");
  PayFor("GEMS_MEDIUM_MONEY");
  EXPECT_THAT(TakePopup(), HasSubstr("250"));
  // 30 + 250: the 80 gems of the failed redemption are not in the balance.
  EXPECT_EQ(Balance("GEM"), "280");
}

TEST_F(ShopWithoutAStore, TheGameStartsSellsForCoinsAndPlays) {
  StartAtHome();
  ShopFor("PacksShelfTab", "BRONZE_PACK_COINS");
  TakePopup();
  TakePopup();
  EXPECT_EQ(Balance("COIN"), "0");
  // Without a store, what costs real money is disabled or absent, while the coin shelves still
  // sell.
  EXPECT_FALSE(Get<Button>("GemsTab").IsInteractable());
  EXPECT_EQ(FindNode("CAPTAIN_OFFER_MONEY"), nullptr);

  player.Tap("PlayTab");
  PlayAMatch();
}

TEST_F(Ads, PayCoinsFiveTimesADayAndNothingWhenClosedEarly) {
  StartAtHome();
  ExpectError("closed before its reward");
  player.Tap("AdButton");
  player.Tap("CloseAdButton");
  // Closing early does not use up one of the day's ads either, since five more are watched below.
  EXPECT_EQ(Balance("COIN"), "500");

  const auto watch = [this] {
    player.Tap("AdButton");
    player.WaitUntil([this] { return Get<Button>("FinishAdButton").IsInteractable(); }, "the end of the ad");
    player.Tap("FinishAdButton");
    EXPECT_THAT(TakePopup(), HasSubstr("75+"));
  };
  for (int ad = 0; ad < 5; ++ad) watch();
  // 500 + 5 * 75 = 875.
  EXPECT_EQ(Balance("COIN"), "875");
  EXPECT_FALSE(Get<Button>("AdButton").IsInteractable());

  // Neither a relaunch nor an hour's wait lifts the daily limit. The later launch does, and a
  // sixth ad brings 875 + 75 = 950.
  Relaunch(1h);
  WaitForHome();
  EXPECT_FALSE(Get<Button>("AdButton").IsInteractable());

  Relaunch(24h);
  WaitForHome();
  watch();
  EXPECT_EQ(Balance("COIN"), "950");
}

TEST_F(Ads, MultiplyTheRewardsOfAMatch) {
  StartAtHome();
  PlayAMatch();
  player.Wait(2s);
  const auto coinsShown = [this] { return std::stoi(player.TextOf("MatchResultScreen/Coins")); };
  const int coins = coinsShown();

  player.Tap("MultiplyRewardsButton");
  player.Wait(6s);
  player.Tap("FinishAdButton");
  player.WaitUntilGone("MultiplyRewardsButton");
  player.Wait(2s);
  EXPECT_EQ(coinsShown(), 2 * coins);

  player.Tap("MatchResultScreen/ContinueButton");
  WaitForHome();
  // The doubled amount replaces the single one: a match worth 40 coins ends at 580, not 620.
  EXPECT_EQ(Balance("COIN"), std::to_string(500 + 2 * coins));
}

}  // namespace

}  // namespace marma::testing
