/*
 * Taps and types its way through the custom match screens, and checks what they show against the
 * lobbies, seats and requests of the real server. No second game runs: the other players are bare
 * accounts that send their requests directly. A second fixture shortens the relay's idle limit, so
 * that a waiting host loses its seat. With it the tests follow the lobby code through a new
 * booking, and through one that fails.
 */
#include "netmatch/matchmaking/LobbyManager.h"
#include "platform/device/Preferences.h"
#include "shell/navigation/UIManager.h"
#include "tests/netmatch/MatchTest.h"

namespace marma::testing {
namespace {

class PrivateScreens : public MatchTest {
 protected:
  explicit PrivateScreens(const std::function<void(server::Options&)>& adjust = {}) : MatchTest(adjust) {
    // No match is played here, so a button that never comes fails the test after 30 seconds
    // instead of MatchTest's 600.
    player.patience = 30s;
    UIManager::Instance()->NavigateTo("CustomMatch");
  }
};

TEST_F(PrivateScreens, TheHostGetsACodeToPassOnAndGivesUpByLeaving) {
  player.Tap("CustomCreateButton");
  player.Tap("CreateButton");
  player.Tap("Copy_Button");
  player.Tap("Share_Button");
  const std::string code = LobbyManager::Instance().Lobby()->lobbyCode;
  EXPECT_TRUE(player.Reads(code));
  EXPECT_EQ(device.clipboard, code);
  EXPECT_THAT(device.shared, SizeIs(1));

  player.Tap("BackButton");
  player.Tap("CustomCreateButton");
  player.WaitFor("CreateButton");
  EXPECT_FALSE(NetworkManager::Get().IsListening());
  // The create screen is open again by now, and must not still show the lobby that was left.
  EXPECT_FALSE(player.Reads(code) || player.Sees("Copy_Button"));
  const Json join = Json::Object({{"lobbyCode", code}});
  // The refusal shows that leaving withdrew the code on the server too, and not just from the
  // screen.
  EXPECT_EQ(server.NewPlayer().Send("POST", "/v1/lobbies/join-by-code", join).Code(), 16010);
}

TEST_F(PrivateScreens, AHostWhoLeavesAndCreatesAgainHoldsOneLobbyAndOneSeat) {
  std::vector<std::string> codes;
  for (int visit = 1; visit <= 2; ++visit) {
    player.Tap("CustomCreateButton");
    player.Tap("CreateButton");
    player.WaitFor("Copy_Button");
    codes.push_back(player.TextOf("CodeText"));
    player.Tap("BackButton");
  }
  // The third visit stays open. Of the three lobbies and seats created, the two that were left
  // must be gone.
  player.Tap("CustomCreateButton");
  player.Tap("CreateButton");
  player.WaitFor("Copy_Button");
  player.Wait(1s);
  const auto [lobbies, seats] = server.Transact([&](server::Transaction& db) {
    // The counts come from the server's own tables, so a lobby or seat that the game has forgotten
    // but not given up would show.
    return std::pair(*db.One<int>("SELECT COUNT(*) FROM lobbies WHERE host_id = ?", me),
                     *db.One<int>("SELECT COUNT(*) FROM allocations WHERE host_id = ? AND closed = 0", me));
  });
  EXPECT_EQ(lobbies, 1);
  EXPECT_EQ(seats, 1);
  for (const std::string& code : codes) {
    EXPECT_FALSE(player.Reads(code));
    const Json join = Json::Object({{"lobbyCode", code}});
    EXPECT_EQ(server.NewPlayer().Send("POST", "/v1/lobbies/join-by-code", join).Code(), 16010);
  }
}

TEST_F(PrivateScreens, ABlankCodeDoesNothingAndAWrongOneSaysSo) {
  player.Tap("CustomJoinButton");
  player.Tap("CodeInput");
  player.Type("  ");
  player.Tap("JoinButton");
  EXPECT_EQ(server.CountRequests("join-by-code"), 0);

  player.Tap("CodeInput");
  player.Type("NOPE");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    player.Tap("JoinButton");
    player.WaitUntil([&] { return player.Reads("الكود ده مش شغال"); }, "the refusal");
    // On the second attempt the words may still stand from the first, so the count is what tells
    // that another request was sent.
    EXPECT_EQ(server.CountRequests("join-by-code"), attempt);
  }
}

TEST_F(PrivateScreens, TooManyWrongCodesSayToWaitAWhile) {
  player.Tap("CustomJoinButton");
  player.Tap("CodeInput");
  player.Type("NOPE");
  // The server lets a few through, and after them says how long to wait; the screen says so, with no popup.
  int attempts = 0;
  // The limit of 20 ends the loop if the words about waiting never come.
  while (!player.Reads("استنى") && attempts < 20) {
    player.Tap("JoinButton");
    ++attempts;
    // The request is counted when it reaches the server, before its reply is on the screen, so the
    // Waiting display has to be gone as well.
    player.WaitUntil([&] { return server.CountRequests("join-by-code") == attempts && !player.Sees("Waiting"); },
                     "the reply");
    EXPECT_TRUE(player.Reads("الكود ده مش شغال") || player.Reads("استنى"));
  }
  // Ten tries are answered as wrong codes, and the eleventh brings the words that end the loop.
  EXPECT_EQ(attempts, 11);
  EXPECT_FALSE(Shows(ePopupDetail::TryAgainLater));
}

TEST_F(PrivateScreens, WithoutACompleteDeckThePickerOpens) {
  Preferences::SetInt("DeckIndexCustom", 9);
  player.Tap("CustomCreateButton");
  player.Tap("CreateButton");
  player.WaitFor("DeckSelectionPanel");
  // The deck is checked before anything is booked, so no request reaches the relay.
  EXPECT_EQ(server.CountRequests("relay"), 0);
}

TEST_F(PrivateScreens, ABusyServiceAsksToTryAgainLater) {
  ExpectError("Rate Limited");
  server.FailNext("relay/allocations", TestServer::Fault::RateLimited);
  player.Tap("CustomCreateButton");
  player.Tap("CreateButton");
  player.WaitUntil([&] { return Shows(ePopupDetail::TryAgainLater); }, "the popup");
  player.Tap("PopupButton0");
  // The same screen must be usable after the popup: this second try meets no fault and gets its
  // code.
  player.Tap("CreateButton");
  player.WaitFor("Copy_Button");
}

/// Its relay lets a host go whom no guest joins within two seconds.
class PrivateScreensOfAHastyRelay : public PrivateScreens {
 protected:
  PrivateScreensOfAHastyRelay() : PrivateScreens([](server::Options& options) { options.relay.idleLimit = 2s; }) {}

  /// Lets the relay send the waiting host away, in real time.
  void AwaitTheLapse() {
    // The old join code is noted first, because the log line tells of the lost seat, while a
    // changed value tells that another one has been booked and published.
    const auto joinCode = LobbyManager::Instance().Value("j");
    player.pace = 4;
    player.WaitUntil([&] { return WasLogged("let the seat go") && LobbyManager::Instance().Value("j") != joinCode; },
                     "the lapse");
    player.pace.reset();
    // Otherwise the next call would find this lapse's log line and take it for a new one.
    ForgetLog();
  }

  void Create() {
    player.Tap("CustomCreateButton");
    player.Tap("CreateButton");
    player.WaitFor("Copy_Button");
  }

  // Goes the whole way of a guest, through the lobby and then the relay. Gives 0 if both let it
  // in, or else the code of the first refusal. A lobby without a join code sends an empty one, so
  // it ends as a refusal by the relay.
  int Join(const std::string& code) const {
    const TestPlayer mona = server.NewPlayer();
    const Reply joined = mona.Send("POST", "/v1/lobbies/join-by-code", JoinByCodeRequest{code, {{"DeckIndex", {"0"}}}});
    if (joined.status != 200) return joined.Code();
    const auto joinCode = joined.body.As<Lobby>().Value("j");
    const Reply seat = mona.Send("POST", "/v1/relay/join", Json::Object({{"joinCode", joinCode.value_or("")}}));
    return seat.status == 200 ? 0 : seat.Code();
  }
};

TEST_F(PrivateScreensOfAHastyRelay, TheCodeShownServesAsLongAsTheHostWaits) {
  Create();
  const std::string code = player.TextOf("CodeText");
  // Two lapses in a row show that the seat is renewed more than once, while the lobby and its code
  // stay the same.
  for (int lapse = 1; lapse <= 2; ++lapse) {
    AwaitTheLapse();
    EXPECT_TRUE(player.Reads(code) && player.Sees("Copy_Button"));
    EXPECT_FALSE(Shows(ePopupDetail::TryAgainLater));
  }
  EXPECT_EQ(LobbyManager::Instance().Lobby()->lobbyCode, code);
  // The friend gets a seat through the lobby's present join code, which has changed twice since
  // the code was shown.
  EXPECT_EQ(Join(code), 0);
}

TEST_F(PrivateScreensOfAHastyRelay, AHostThatCannotBookAgainIsToldAndStartsAfresh) {
  ExpectError("could not be hosted again");
  Create();
  const std::string code = player.TextOf("CodeText");
  // Set after Create has finished, so that it strikes the booking that follows the lapse and not
  // the first one.
  server.FailNext("relay/allocations", TestServer::Fault::ServerError);
  player.pace = 4;
  player.WaitUntil([&] { return Shows(ePopupDetail::TryAgainLater); }, "the popup");
  player.pace.reset();
  EXPECT_FALSE(player.Reads(code) || player.Sees("Copy_Button"));
  EXPECT_FALSE(NetworkManager::Get().IsListening());
  player.Wait(1s);
  // Without a seat the lobby is of no use to a friend, so its code must be refused as well as
  // hidden.
  EXPECT_EQ(Join(code), 16010);

  player.Tap("PopupButton0");
  player.Tap("CreateButton");
  player.WaitFor("Copy_Button");
  EXPECT_FALSE(player.Reads(code));
}

}  // namespace
}  // namespace marma::testing
