/*
 * Drives the game's own economy, store and match clients against a test server, and compares what
 * they report with what the player then holds. The fixture signs one device in and also makes a
 * test player with that device's id and token, so a test can change and read the same account
 * directly. Refusals come back as typed errors or as verification statuses, and the tests check
 * that a refused request takes nothing.
 */
#include "economy/records/CloudCodeManager.h"
#include "tests/server/EconomyTest.h"

namespace marma::testing {
namespace {

using enum VerificationStatus;

auto IsRefusedFor(EconomyReason reason) {
  return Throws<EconomyError>(Field(&EconomyError::code, ToInt(reason)));
}

/// Through the game's own clients.
class EconomyClientTest : public EconomyTest {
 protected:
  /// The device's player, spoken for directly.
  TestPlayer DevicesPlayer() {
    // Starts as a copy of ali, whose id and token are then replaced, so requests sent through it
    // count as the device's own.
    TestPlayer player = ali;
    player.id = device.authentication.PlayerId();
    player.accessToken = device.connection.AccessToken();
    return player;
  }

  static RedeemPurchaseRequest Offer(const StoreOrder& order, std::string purchaseId) {
    // The receipt is JSON whose "Payload" is a string that holds JSON again, hence two parses. The
    // inner "json" is passed on as text, because the signature belongs to its exact characters.
    const Json payload = Json::Parse(Json::Parse(order.receipt)["Payload"].AsString());
    return {std::move(purchaseId), payload["json"].AsString(), payload["signature"].AsString()};
  }

  // A failed purchase throws with the result inside. Taking the status from either path lets tests
  // compare success and failure alike.
  static VerificationStatus Redeem(Services& services, const RedeemPurchaseRequest& request) {
    try {
      return Await(services.economy.RedeemPurchase(request)).status;
    } catch (const PurchaseFailedError& error) {
      return error.result.status;
    }
  }

  Runtime runtime;
  Services& device = server.InstallSignedInServices();
  // Reads device, so it must be declared after it.
  TestPlayer player = DevicesPlayer();
};

TEST_F(EconomyClientTest, APurchaseTakesAllOfItsCostOrNothing) {
  Await(device.economy.SyncConfiguration());
  EXPECT_EQ(device.economy.Configuration().GetVirtualPurchase("PURCHASE_TICKET")->costs.at(0).amount, 250);
  const auto buy = [&](const char* id) { return Await(device.economy.MakeVirtualPurchase(id)); };

  Give(player, {{"GEM", 229}});
  // 200 of the 229 gems are spent, which leaves 29. That is too few for COINS_SMALL, which goes
  // through further down once one more gem is given.
  const auto [costs, rewards] = buy("MATCHDAY_OFFER");
  EXPECT_EQ(costs.currency.at(0).amount, 200);
  EXPECT_THAT(rewards.inventory.at(0).playersInventoryItemIds, SizeIs(2));
  EXPECT_THAT([&] { buy("COINS_SMALL"); }, IsRefusedFor(EconomyReason::CannotAfford));
  // This id is sold for real money, so the purchase with in-game currency doesn't know it.
  EXPECT_THAT([&] { buy("GEMS_HUGE_MONEY"); }, IsRefusedFor(EconomyReason::PurchaseNotFound));
  EXPECT_THAT([&] { buy("STARTER_ATTACKING"); }, IsRefusedFor(EconomyReason::PurchaseNotFound));
  EXPECT_EQ(HoldingsOf(player), (Holdings{{"GEM", 29}, {"TIFO", 1000}, {"PACK__SILVER", 2}}));

  constexpr int kLargest = std::numeric_limits<std::int32_t>::max();
  Give(player, {{"GEM", 1}, {"COIN", kLargest - 10}});
  // The balance stood 10 below the largest 32-bit number, so 10 is all that is credited and
  // reported. The balance stops at the limit and doesn't overflow.
  EXPECT_EQ(buy("COINS_SMALL").rewards.currency.at(0).amount, 10);
  EXPECT_THAT(Await(device.economy.GetBalances()).balances, Contains(Field(&PlayerBalance::balance, kLargest)));
}

TEST_F(EconomyClientTest, TheInventoryComesInPages) {
  Give(player, {{"PACK__GOLD", 199}, {"CARD_ACTION__A1", 3}});
  const auto first = Await(device.economy.GetInventory());
  const auto second = Await(device.economy.GetInventory(100, first.next.value()));
  EXPECT_FALSE(second.next);
  // 199 packs and one entry for the three cards make 200. Since a set drops repeats, 200 ids mean
  // that the pages neither overlap nor leave a gap.
  std::set<std::string> ids;
  for (const auto* page : {&first, &second}) {
    for (const auto& item : page->items) ids.insert(item.playersInventoryItemId);
  }
  EXPECT_THAT(ids, AllOf(SizeIs(200), Contains("CARD_ACTION__A1")));
}

TEST_F(EconomyClientTest, AReceiptIsGoodOnceForItsProductAndItsBuyer) {
  const StoreOrder order = Await(device.sandboxStore.Buy("marma.gems_small"));
  const auto honest = Offer(order, "GEMS_SMALL_MONEY");
  auto forged = Offer(order, "GEMS_HUGE_MONEY");
  // Changes the product inside the signed text and keeps the old signature, which therefore no
  // longer fits.
  forged.purchaseData.replace(forged.purchaseData.find("small"), 5, "huge");

  EXPECT_EQ(Redeem(device, forged), INVALIDVERIFICATIONFAILED);
  EXPECT_EQ(Redeem(device, Offer(order, "GEMS_HUGE_MONEY")), INVALIDPRODUCTIDMISMATCH);
  EXPECT_EQ(Redeem(device, Offer(order, "COINS_HUGE")), INVALIDCONFIGURATION);
  EXPECT_EQ(mona.Ok("POST", "/v1/economy/receipts", honest)["status"], "INVALIDANOTHERPLAYER");
  // Comes after the refused attempts on purpose: none of them, not even another player's, may use
  // the receipt up.
  EXPECT_EQ(Redeem(device, honest), VALID);
  EXPECT_EQ(Redeem(device, honest), INVALIDALREADYREDEEMED);
  EXPECT_EQ(HoldingsOf(player), (Holdings{{"GEM", 80}}));

  // Another player can't confirm the order or learn that it exists. It stays pending after its
  // receipt is redeemed, until its buyer confirms it.
  EXPECT_EQ(mona.Send("POST", "/v1/store/orders/" + order.id + "/confirmation").status, 404);
  EXPECT_EQ(Await(device.sandboxStore.GetPendingOrders()).at(0).receipt, order.receipt);
  Await(device.sandboxStore.Confirm(order.id));
  EXPECT_THAT(Await(device.sandboxStore.GetPendingOrders()), IsEmpty());
}

TEST_F(EconomyClientTest, WithoutTheSandboxThereIsNoStore) {
  TestServer live([](server::Options& options) { options.sandbox = false; });
  const TestPlayer buyer = live.NewPlayer();
  // One body serves both posts. All three requests must be refused for the missing store, whatever
  // they carry.
  const auto wish = Json::Object({{"productId", "marma.gems_small"}, {"realMoneyPurchaseId", "GEMS_SMALL_MONEY"}});
  EXPECT_THAT(
      (std::array{buyer.Send("GET", "/v1/store/products").Code(), buyer.Send("POST", "/v1/store/orders", wish).Code(),
                  buyer.Send("POST", "/v1/economy/receipts", wish).Code()}),
      Each(ToInt(EconomyReason::NoStore)));
}

TEST_F(EconomyClientTest, TheGatewaySettlesTheRulesOwnMatchState) {
  MatchState state;
  state.cumulativeScore = {7, 0};
  EXPECT_THAT([&] { Await(CloudCodeManager::EndMatch(state, 0)); },
              ThrowsMessage<std::runtime_error>(StartsWith("Error: ")));
  // The call names no server, so the count shows that it reached this one, and that the client did
  // not try again after the refusal.
  EXPECT_EQ(server.CountRequests("EndMatch"), 1);

  // The refusal above came with no lobby open. With one open and a ticket spent, the same score is
  // settled and rewarded.
  OpenLobby(player, "Bot");
  EXPECT_EQ(Await(CloudCodeManager::ConsumeTicket()).currentTickets, 4);
  EXPECT_EQ(Await(CloudCodeManager::EndMatch(state, -1)).at(0).rewards.currency.at(0).amount, 88);
}

}  // namespace
}  // namespace marma::testing
