/*
 * Covers the parts of the economy that depend on outside services: shop items, the store,
 * leaderboards and rewarded ads. The store and the ad network are replaced by small fakes that
 * fail on purpose, while the shop and leaderboard tests use the fixture's server. What matters
 * throughout is that a failure ends in a usable state and doesn't hang or grant something.
 */
#include "economy/ads/AdsManager.h"
#include "economy/leaderboards/LeaderboardLogic.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/ShopConfig.h"
#include "tests/economy/EconomyTest.h"

namespace marma::testing {
namespace {

class ShopTest : public EconomyTest {
 protected:
  // Puts the ids through `InitItems` as the only item of one category and returns a copy, which
  // outlives the local config.
  static ShopItem ItemOf(std::vector<std::string> purchaseIds) {
    ShopCategoryLayout category;
    category.items.push_back({std::move(purchaseIds), {}});
    ShopConfig config;
    config.InitItems({{category}});
    return config.categories.front().items.front();
  }
};

TEST_F(ShopTest, AnItemWithAnUnknownPurchaseIsInvalid) {
  const ShopItem item = ItemOf({"COINS_SMALL", "GEMS_SMALL_MONEY", "COINS_LARGE"});
  // The item is kept and marked invalid as a whole, even though it still has one definition.
  EXPECT_FALSE(item.isValidItem);
  EXPECT_THAT(item.definitions, SizeIs(1));
}

TEST_F(ShopTest, GiftsOfOneKindMergeAndTakeTheIconOfTheirSum) {
  const auto gift = [](const char* text, const char* icon) {
    return AllOf(Field(&ShopGift::itemText, text), Field(&ShopGift::iconSprite, icon));
  };
  // Currencies show their plain total and packs a multiplier. The icon follows the total: 2000
  // coins get `coins_2`, while 250 get `coins_1`.
  EXPECT_THAT(
      ItemOf({"GEMS_SMALL_MONEY", "CAPTAIN_OFFER_MONEY"}).ItemGifts(),
      ElementsAre(gift("230", "icons/gems_2"), gift("x2", "cosmetics/PACK__GOLD"), gift("2000", "icons/coins_2")));
  EXPECT_THAT(ItemOf({"COINS_SMALL", "COINS_LARGE"}).ItemGifts(), ElementsAre(gift("250", "icons/coins_1")));
}

TEST_F(ShopTest, AStoreThatFailsWithoutAWordDoesNotHoldUpTheStart) {
  struct SilentStore : Store {
    // Fails from inside the call and with empty details, so the manager must cope with an answer
    // that arrives before `Initialize` returns.
    void Initialize(std::vector<std::string>, StoreListener& listener) override { listener.OnInitializeFailed({}); }
    const StoreProduct* Product(std::string_view) const override { return nullptr; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const StoreOrder&) override {}
  };
  Store::Install(std::make_unique<SilentStore>());

  IAPManager manager;
  manager.Init_IAP();
  // Waiting ends when the attempt is over, not when it has succeeded; callers still have to check
  // `IsInitialized`.
  Await(manager.AwaitInitialization(), 1s);
  EXPECT_FALSE(manager.IsInitialized());
}

using LeaderboardLogicTest = EconomyTest;

TEST_F(LeaderboardLogicTest, LocksByKindAndOutlivesARefusal) {
  LeaderboardLogic logic({"wins_global", "wins_bucket", "wins_friends", "wins_", "unknown_global"}, 10);
  Await(logic.InitCachedData());
  // An id without a kind is locked too. The unknown global board isn't locked, and it answers with
  // a negative time instead of an exception.
  EXPECT_THAT(logic.LockedIds(), UnorderedElementsAre("wins_bucket", "wins_friends", "wins_"));
  EXPECT_EQ(server.CountRequests("wins_friends"), 0);
  EXPECT_LT(Await(logic.GetLeaderBoardRemainingTime("unknown_global")), 0s);

  // After eight days the board must still report time ahead, not a figure that has run out.
  server.Advance(std::chrono::days(8));
  EXPECT_GT(Await(logic.GetLeaderBoardRemainingTime("wins_global")), 0s);
}

/// A network whose first loads fail, and whose videos never open.
struct UnreliableAds : AdClient {
  struct Video : RewardedVideo {
    // Never calls the reward callback.
    void Show(std::function<void(const AdReward&)>) override { FailedToOpen.Raise("no window"); }
  };

  Task<> Initialize() override { return {}; }
  Task<std::shared_ptr<RewardedVideo>> LoadRewarded(std::string) override {
    co_await NextFrame();
    // Counts before comparing: with `failures` at 3, loads 1 to 3 throw and the fourth brings a
    // video.
    if (++loads <= failures) throw std::runtime_error("no fill");
    co_return std::make_shared<Video>();
  }

  int failures = 0;
  int loads = 0;
};

class AdsManagerTest : public RuntimeTest {
 protected:
  const UnreliableAds& Start(int failures) {
    auto client = std::make_unique<UnreliableAds>();
    // The reference is taken before ownership moves to `ads`, so the test can still read the load
    // count afterwards.
    UnreliableAds& network = *client;
    network.failures = failures;
    ads.Start(std::move(client));
    RunFor(1s);
    return network;
  }

  AdsManager& ads = AdsManager::Instance();
};

TEST_F(AdsManagerTest, GivesUpAfterFiveFailedLoadsInAll) {
  EXPECT_EQ(Start(100).loads, 5);
  EXPECT_FALSE(ads.IsAdReady(AdsManager::kHomePlacement));
}

TEST_F(AdsManagerTest, AnAdThatFailsToOpenGrantsNothingAndIsReplaced) {
  // Three failures stay below the limit of five, so an ad is ready to be shown, and a load remains
  // for its replacement.
  Start(3);
  ExpectError("no window");
  ads.ShowRewardedAd([] { ADD_FAILURE() << "rewarded"; }, AdsManager::kHomePlacement);
  RunFor(1s);
  EXPECT_TRUE(ads.IsAdReady(AdsManager::kHomePlacement));
}

}  // namespace

}  // namespace marma::testing
