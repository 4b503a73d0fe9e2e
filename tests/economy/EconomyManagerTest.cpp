/*
 * Runs the balance, ticket, purchase and grant calls against the fixture's `TestServer`. Tests
 * change the server's store or queue a fault or a canned reply, await the call, then compare the
 * cached balances with what the server was told. Request counts and popups show the side effects
 * that the cached figures can't.
 */
#include "economy/Utils.h"
#include "tests/economy/EconomyTest.h"

namespace marma::testing {
namespace {

using Fault = TestServer::Fault;

class EconomyManagerTest : public EconomyTest {};

TEST_F(EconomyManagerTest, AFailedBalanceRefreshIsAnnouncedEmptyAndKeepsTheCache) {
  std::vector<bool> hadReply;
  EconomyManager::BalanceRefreshed().Subscribe(stage,
                                               [&](const auto& reply) { hadReply.push_back(reply.has_value()); });
  Await(EconomyManager::RefreshCurrencyBalances(false));

  ExpectError("Problem getting Economy currency balances:");
  // The server now says 7 while the cache says 500, so the 500 below can only be the old figure.
  SetBalance("COIN", 7);
  server.FailNext("/balances", Fault::Unreachable);
  Await(EconomyManager::RefreshCurrencyBalances(true));
  EXPECT_EQ(balances.Coins(), 500);

  // Here the balances arrive and just the ticket status fails: the coins move to 7 and the reply
  // is announced as present.
  server.FailNext("RefreshTicketStatus");
  Await(EconomyManager::RefreshCurrencyBalances(true));
  EXPECT_EQ(balances.Coins(), 7);
  EXPECT_THAT(hadReply, ElementsAre(true, false, true));
}

TEST_F(EconomyManagerTest, ARateLimitedRefreshWaitsAndTriesOnceMore) {
  server.FailNext("/balances", Fault::RateLimited);
  const Seconds start = Clock::Now();
  Await(EconomyManager::RefreshCurrencyBalances(true));
  EXPECT_GE(Clock::Now() - start, 2s);
  EXPECT_EQ(balances.Gems(), 30);
  // The refresh that got through on its second try leaves the ticket status out, although it was
  // asked for with `true`.
  EXPECT_EQ(server.CountRequests("RefreshTicketStatus"), 0);

  // Two faults use up both tries, so the error reaches the caller. The next call meets no fault;
  // its empty result comes from the 61 s wait.
  server.FailNext("/balances", Fault::RateLimited, 2);
  EXPECT_THROW(Await(EconomyManager::RefreshCurrencyBalances(false)), EconomyError);
  EXPECT_FALSE(Await(Utils::RetryEconomyFunction<GetBalancesResult>(EconomyManager::GetEconomyBalances, 61s)));
}

TEST_F(EconomyManagerTest, TheHeaderShowsNoFigureUntilTheServerHasToldIt) {
  // With both requests unanswered the header has nothing to show, and it must stay blank instead
  // of showing zeros.
  server.FailNext("/balances", Fault::Silence);
  server.FailNext("RefreshTicketStatus", Fault::Silence);
  Load("import Marma.Economy; CurrencyHudView { width: 1284 }");
  player.Wait(1s);
  EXPECT_EQ(player.TextOf("CurrencyHud"), "");

  Await(EconomyManager::RefreshCurrencyBalances(true));
  EXPECT_EQ(player.TextOf("CurrencyHud"), "500\n30\n400\n5");
}

TEST_F(EconomyManagerTest, EveryTicketStatusUpdatesTheCache) {
  // The 4 comes from the reply itself, with no balance refresh in between.
  server.ReplyNext("ConsumeTicket", {200, R"({"currentTickets":4})"});
  Await(EconomyManager::ConsumeTicket());
  EXPECT_EQ(balances.Tickets(), 4);

  RunOutOfTickets();
  server.Advance(15min);
  Await(EconomyManager::RefreshTicket());
  EXPECT_EQ(balances.Tickets(), 1);

  // The balances are fetched before the status that brings the refill.
  server.Advance(15min);
  Await(EconomyManager::RefreshCurrencyBalances(true));
  EXPECT_EQ(balances.Tickets(), 2);
}

TEST_F(EconomyManagerTest, APurchaseRefreshesWhatItChanged) {
  const int inventoryFetches = server.CountRequests("/inventory");
  Await(EconomyManager::MakeVirtualPurchase("PURCHASE_TICKET"));
  // The ticket count goes from 5 to 6, and the inventory is left alone because this purchase
  // brings no item.
  EXPECT_EQ(balances.Coins(), 500 - EconomyManager::GetVirtualPurchasePrice("PURCHASE_TICKET", "COIN").value());
  EXPECT_EQ(balances.Tickets(), 6);
  EXPECT_EQ(server.CountRequests("/inventory"), inventoryFetches);

  SetBalance("COIN", 500);
  Await(EconomyManager::MakeVirtualPurchase("BRONZE_PACK_COINS"));
  // One pack came with the starter bundle, the other was just bought.
  EXPECT_THAT(inventory.packsDict.at("PACK__BRONZE"), SizeIs(2));
  EXPECT_FALSE(ShowsPopup());

  // A refused purchase both throws and opens a popup; the caller has to handle the exception as
  // well.
  EXPECT_THROW(Await(EconomyManager::MakeVirtualPurchase("PURCHASE_TICKET")), EconomyError);
  player.WaitFor("PopupButton0");
  // An unlisted currency or purchase gives an empty optional, not an exception.
  EXPECT_FALSE(EconomyManager::GetVirtualPurchasePrice("PURCHASE_TICKET", "GEM"));
  EXPECT_FALSE(EconomyManager::GetVirtualPurchaseRewardPrice("NO_SUCH_PURCHASE", "COIN"));
}

TEST_F(EconomyManagerTest, APurchaseStandsWhenItsRefreshFails) {
  ExpectError("The refresh after a successful change failed");
  server.FailNext("/inventory");
  // The caller still gets the purchase result with its one item, since the server has already made
  // the change.
  EXPECT_THAT(Await(EconomyManager::MakeVirtualPurchase("BRONZE_PACK_COINS")).rewards.inventory, SizeIs(1));
  player.Wait(1s);
  EXPECT_FALSE(ShowsPopup());
}

TEST_F(EconomyManagerTest, AGrantShowsItsAmountAndRefreshesWhenCollected) {
  for (const int amount : {40, 75}) {
    server.ReplyNext("AddCurrency", {200, R"({"statusCode":200})"});
    Await(EconomyManager::AddCurrency("COIN", amount));
    player.WaitUntil([&] { return player.Reads(fmt::format("{0}+", amount)); }, "the reward");
    player.Tap("PopupButton0");
    player.Wait(1s);
  }
  // One fetch for each collected reward; the count covers the whole test, fixture setup included.
  EXPECT_EQ(server.CountRequests("/balances"), 2);

  // The HTTP status is 200 and the refusal sits in the body, so the call returns normally but must
  // show no reward.
  server.ReplyNext("AddCurrency", {200, R"({"statusCode":429})"});
  Await(EconomyManager::AddCurrency("COIN", 5));
  player.Wait(1s);
  EXPECT_FALSE(ShowsPopup());
}

TEST_F(EconomyManagerTest, ElapsedTimeIsToldInBandsOfTenSeconds) {
  // 37.5 s falls in the band from 30 to 40; the lower bound belongs to the band, the upper one
  // doesn't. A start time in the future has no band.
  EXPECT_EQ(Utils::GetElapsedTimeRange(Clock::UtcNow() - 37500ms), "[30, 40) seconds");
  EXPECT_EQ(Utils::GetElapsedTimeRange(Clock::UtcNow() + 1s), "N/A");
}

}  // namespace
}  // namespace marma::testing
