/*
 * Follows a won match whose settlement can't reach the server, and checks that its coins are paid
 * once, whether the server returns while the result waits, after the match was put aside, or after
 * a restart. A shared helper plays up to the wait on the result screen. The tests then bring the
 * server back and compare its ledger with the balance on screen.
 */
#include "tests/journeys/Regular.h"

namespace marma::testing {
namespace {

using Fault = TestServer::Fault;

/// A player whose server goes away for the last turn of a match that they win.
class Settlement : public Regular {
 protected:
  /// Plays to the result screen's wait for the server, which is gone altogether, or fails to settle in that way.
  void WinWithTheServerGoneAtTheEnd(std::optional<Fault> settling = std::nullopt) {
    StartAtHome();
    // Read before the match, so that a test can expect exactly this balance plus the payment.
    coinsBefore = std::stoi(Balance("COIN"));
    player.patience = 120s;
    player.Tap("PlayButton");
    auto& view = player.WaitFor<MatchWorldView>("MatchView");
    MatchDriver driver(player);
    driver.knowledge = 1;
    // The server has to stay up until the last round has begun; the match itself needs it before
    // that.
    driver.PlayUntil([&] { return view.WorldRefs().MatchUIManager().Round() == 7; });
    // Without a fault the whole server is out of reach. With one, EndMatch alone goes wrong, 100
    // times over, so that retries fail as well.
    settling ? server.FailNext("EndMatch", *settling, 100) : server.SetReachable(false);
    driver.PlayUntil([&] { return player.Sees("MatchResultScreen/Settling"); });
  }

  /// The coins that the server has paid for matches.
  std::vector<int> Payments() {
    return server.Transact([&](server::Transaction& db) {
      return db.All<int>("SELECT amount FROM ledger WHERE player_id = ? AND currency_id = 'COIN' AND reason LIKE ?",
                         PlayerId(), "match %");
    });
  }

  int coinsBefore = 0;
};

class TourOfSettlement : public Settlement {};

TEST_F(TourOfSettlement, AWinIsPaidOnceWhenTheServerIsBackWhileTheResultWaits) {
  WinWithTheServerGoneAtTheEnd();
  player.Wait(1s);
  player.Snap("29w-settling");
  EXPECT_THAT(Payments(), IsEmpty());

  player.Wait(6s);
  // Drops the attempts made while the server was away. The count at the end covers the time from
  // its return, restart included, and allows one settlement.
  server.ForgetRequests();
  server.SetReachable(true);
  player.WaitFor("MatchResultScreen/Win");
  EXPECT_FALSE(player.Sees("MatchResultScreen/Settling"));
  const auto paid = Payments();
  ASSERT_THAT(paid, ElementsAre(Gt(0)));
  player.Wait(1s);
  EXPECT_EQ(player.TextOf("MatchResultScreen/Coins"), std::to_string(paid[0]));

  player.Tap("MatchResultScreen/ContinueButton");
  WaitForHome();
  EXPECT_EQ(Balance("COIN"), std::to_string(coinsBefore + paid[0]));
  Relaunch();
  WaitForHome();
  EXPECT_EQ(server.CountRequests("EndMatch"), 1) << "nothing is left to settle";
}

TEST_F(TourOfSettlement, AWinKeptForLaterIsShownWithItsCoinsOnceItIsPaid) {
  AllowError("Cannot connect to the server.");
  WinWithTheServerGoneAtTheEnd();
  player.Aim("PopupButton0");
  player.Tap("PopupButton0");
  player.WaitUntil([&] { return player.Reads("مش قادرين نوصل للسيرفر"); }, "the word that the server is out of reach");
  // The player must read that the server is out of reach, not the words for an unexpected error.
  EXPECT_FALSE(player.Reads("مش متوقعة"));
  player.Aim("PopupButton0");
  player.Snap("29y-server-unreachable");

  // Has to come before the tap, after which the game tries to settle again.
  server.SetReachable(true);
  player.Tap("PopupButton0");
  player.WaitUntil([&] { return player.Reads("سجّل ماتشك"); }, "the word that the kept match is paid");
  const auto paid = Payments();
  ASSERT_THAT(paid, ElementsAre(Gt(0)));
  EXPECT_THAT(player.TextOf(&Get<PopupManager>()), AllOf(HasSubstr("كسبت"), HasSubstr(std::to_string(paid[0]))));
  player.Aim("PopupButton0");
  player.Snap("29z-kept-match-paid");
  player.Tap("PopupButton0");
  EXPECT_EQ(Balance("COIN"), std::to_string(coinsBefore + paid[0]));
}

TEST_F(Settlement, AWinThatFindsNoServerIsKeptAndPaidOnceAfterARestart) {
  WinWithTheServerGoneAtTheEnd();
  player.Aim("PopupButton0");
  player.Snap("29x-settlement-kept");
  EXPECT_THAT(player.TextOf(&Get<PopupManager>()), HasSubstr("محفوظة"));
  EXPECT_THAT(Payments(), IsEmpty());

  server.ForgetRequests();
  server.SetReachable(true);
  Relaunch();
  player.WaitUntil([&] { return player.Reads("سجّل ماتشك"); }, "the word that the kept match is paid");
  player.Tap("PopupButton0");
  WaitForHome();
  const auto paid = Payments();
  ASSERT_THAT(paid, ElementsAre(Gt(0)));
  EXPECT_EQ(Balance("COIN"), std::to_string(coinsBefore + paid[0]));

  // A second restart finds nothing left to settle, so payment and request both stay at one.
  Relaunch();
  WaitForHome();
  EXPECT_THAT(Payments(), SizeIs(1));
  EXPECT_EQ(server.CountRequests("EndMatch"), 1);
}

class SettlementWait : public Settlement, public WithParamInterface<Fault> {};

TEST_P(SettlementWait, LastsHalfAMinuteFromWhenItIsShown) {
  WinWithTheServerGoneAtTheEnd(GetParam());
  // Taken as soon as the helper has seen the wait on screen. The word that the match is kept must
  // come 28 to 32 seconds later, whether the server fails or stays silent.
  const Seconds shown = Clock::Now();
  player.WaitUntil([&] { return player.Reads("نتيجتك محفوظة"); }, "the word that the match is kept");
  EXPECT_NEAR((Clock::Now() - shown).count(), 30, 2);
}

// The empty first argument leaves the suite without a prefix; the lambda names the cases by their
// fault instead of by number.
INSTANTIATE_TEST_SUITE_P(, SettlementWait, Values(Fault::ServerError, Fault::Silence), [](const auto& info) {
  return std::string(info.param == Fault::Silence ? "ForAServerThatNeverAnswers" : "ForAServerThatFails");
});

}  // namespace
}  // namespace marma::testing
