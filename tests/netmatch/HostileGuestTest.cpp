// The other device is no game at all, but speaks the protocol by hand through the real relay.
#include "netmatch/matchmaking/LobbyManager.h"
#include "platform/net/RelayTransport.h"
#include "tests/netmatch/MatchTest.h"

namespace marma::testing {
namespace {

// Calls travel by number, as this guest has no game objects to call through. The same numbers
// serve to send a call and to recognise one that the host sent.
constexpr CallId kStartPrivateGame = 1061359115, kCreateMatch = 1340580172, kReady = 788604093, kEndTurn = 3147696223,
                 kEndMatch = 342734357, kConcede = 3017645289, kChooseCardResult = 729386377, kAnswer = 4077244037;
constexpr ObjectId kHostPlayer = 1, kGuestPlayer = 2;

// The game under test hosts in this process, while the guest is a bare server account with a relay
// link and no game of its own. Listen runs on the runtime's updates, so messages arrive while the
// player waits or steps. What has arrived is kept for good: Await returns at once for a message
// that came before it was called, and Count sees the whole connection.
class HostileGuest : public MatchTest {
 protected:
  HostileGuest() : MatchTest([](server::Options& options) { options.clock = server::Options{}.clock; }) {
    player.pace = 4;
    mona.Call("Module_Collection", "InitializeNewPlayer", Json::Object({{"playerId", mona.id}}));
    mona.Call("Module_Collection", "StarterBundleV2",
              Json::Object({{"purchaseId", "STARTER_ATTACKING"}, {"avatar", "AVATAR_FULLAVATAR__DEFAULT0"}}));
    runtime.Update.Subscribe(_lifetime, [this] { Listen(); });
  }

  /// Joins this game's search, and is admitted.
  void Arrive() {
    game.Search(600);
    player.WaitUntil([] { return WasLogged("Create Lobby Ended."); }, "the lobby");
    mona.Ok("POST", "/v1/lobbies/quick-join", QuickJoinRequest{.playerData = {{"DeckIndex", {"0"}}}});
    Connect();
  }

  void Connect() {
    const auto joinCode = [] { return LobbyManager::Instance().Value("j"); };
    // The code is read from the host's own LobbyManager, which shares this process, and it may
    // appear some time after the lobby itself.
    player.WaitUntil([&] { return joinCode().has_value(); }, "the join code");
    const auto seat = mona.Ok("POST", "/v1/relay/join", Json::Object({{"joinCode", joinCode()}})).As<RelayAllocation>();
    _link.emplace(RelayServerData{{seat.host, static_cast<std::uint16_t>(seat.port)}, seat.allocationId, seat.key},
                  60s);
    // The host's Welcome answers the Hello that Listen sends on the Connect event. Waiting here
    // also ensures that _host is set before a test sends anything.
    Await(MessageKind::Welcome);
  }

  void Send(const Bytes& message) { _link->Send(_host, message); }
  template <class... Args>
  void Call(ObjectId object, CallId call, const Args&... arguments) {
    Send(EncodeCall(object, call, EncodeArguments(arguments...)));
  }

  // Counts the messages that begin with these bytes: {a, b} matches {a, b, c} but not {a}. Leaving
  // out a call's arguments therefore counts it whatever its arguments were.
  int Count(const Bytes& start) const {
    return std::ranges::count_if(
        _received, [&](const Bytes& message) { return std::ranges::mismatch(start, message).in1 == start.end(); });
  }
  void Await(const Bytes& start) {
    player.WaitUntil([&] { return Count(start) > 0; }, "a message of the host");
  }
  void Await(MessageKind kind) { Await(EncodeMessage(kind)); }

  void LoadScene() {
    Await(MessageKind::LoadScene);
    Send(EncodeMessage(MessageKind::SceneLoaded, std::string(kMatchScene)));
    // The argument byte is part of the prefix, so a kCreateMatch call that carries another value
    // does not end the wait.
    Await(EncodeCall(owner, kCreateMatch, Bytes{1}));
  }

  TestPlayer mona = server.NewPlayer();
  ObjectId matchmaking = NetworkObject::IdOfSceneObject("Matchmaking");
  ObjectId owner = NetworkObject::IdOfSceneObject("ServerMatchManager");

 private:
  void Listen() {
    // Updates come from the constructor on, before Connect has made the link; without one the loop
    // ends at once.
    while (const auto event = _link ? _link->Poll() : std::nullopt) {
      if (event->kind == TransportEventKind::Data) _received.push_back(event->data);
      if (event->kind != TransportEventKind::Connect) continue;
      _host = event->peer;
      Send(EncodeMessage(MessageKind::Hello, kProtocolVersion));
    }
  }

  std::optional<RelayTransport> _link;
  PeerId _host = 0;
  std::vector<Bytes> _received;
  // Declared last and so destroyed first, which ends the subscription before the link and the
  // messages that Listen uses are gone.
  Lifetime _lifetime;
};

TEST_F(HostileGuest, ChangesNothingThatItShouldNot) {
  Arrive();
  Call(matchmaking, kStartPrivateGame, true);
  Send(EncodeMessage(MessageKind::Synchronized));
  Await(MessageKind::LoadScene);
  // Ready and the concession are sent before the scene is reported as loaded, and must leave no
  // trace in the view.
  Call(owner, kReady);
  Call(owner, kConcede, 1);
  LoadScene();
  EXPECT_THAT(View().shown, IsEmpty());

  // It never stops: the host's calls, the host's replies, the host's concession, and replies that no view gives.
  player.pace = 20;
  // WaitUntil uses this as its condition, so the whole batch goes out again at each check until
  // the result is there.
  const auto misbehave = [&] {
    Call(owner, kReady);
    Call(owner, kCreateMatch, true);
    Call(owner, kEndMatch, 0);
    Call(owner, kConcede, 0);
    Call(owner, 1, MatchState{.cumulativeScore = {0, 99}});
    Call(kHostPlayer, kAnswer, 2, 0.f);
    Call(kGuestPlayer, kChooseCardResult, -2);
    Call(kGuestPlayer, kAnswer, 0, -5.f);
    Call(kGuestPlayer, 2822633084, 999);
    Call(kGuestPlayer, 3933475256, -1);
    Send({0xff, 0xff});
    player.Step(5);
    return TestGame::HasResult();
  };
  player.WaitUntil(misbehave, "the result");

  EXPECT_EQ(View().result->concedeId, kNone);
  // The host's answer stays 0 although the batch sends 2 through the host's player object, and the
  // guest's 0 with a time of -5 is not taken as an answer.
  EXPECT_THAT(View().lines, AllOf(SizeIs(7), Each(Field(&MatchTurnResult::answers, ElementsAre(0, kNone)))));
  EXPECT_THAT(View().shown, AllOf(Contains("CreateDeck 0").Times(1), Not(Contains("Summon 1"))));
  Await(EncodeCall(owner, kEndMatch, Bytes{0x09}));
  // Empty arguments match any end of turn, so this counts them all: one for each of the seven
  // lines, with none added by the repeated calls.
  EXPECT_EQ(Count(EncodeCall(owner, kEndTurn, {})), 7);
  EXPECT_EQ(Count(EncodeMessage(MessageKind::LoadScene)), 1);
}

TEST_F(HostileGuest, StartsAPrivateMatchOnlyOnce) {
  const std::string code = game.Finish(game.Home().CreateCustomMatch(kDefaultMatchKey, 0));
  const Lobby lobby =
      mona.Ok("POST", "/v1/lobbies/join-by-code", JoinByCodeRequest{code, {{"DeckIndex", {"0"}}}}).As<Lobby>();
  mona.Call("Module_Lobby", "UpdatePlayersDataModified", Json::Object({{"lobbyId", lobby.id}}));
  int starts = 0;
  Matchmaking::MatchStartingOnServer().Subscribe(game.Home(), [&] { ++starts; });
  Connect();
  // The last call asks for a match that is not custom, and must not start a second one either.
  for (const bool isCustom : {true, true, false}) Call(matchmaking, kStartPrivateGame, isCustom);
  LoadScene();
  EXPECT_EQ(starts, 1);

  // Conceding twice must still settle once: the host gets 7, the guest 0, and the server sees a
  // single EndMatch.
  Call(owner, kConcede, 1);
  Call(owner, kConcede, 1);
  EXPECT_THAT(AwaitResult(), ElementsAre(7, 0));
  EXPECT_EQ(server.CountRequests("EndMatch"), 1);
}

TEST_F(HostileGuest, ThatNeverSynchronisesIsKickedForTheBot) {
  Arrive();
  player.pace = 20;
  // Synchronized is never sent, so the host's Goodbye is what ends this wait.
  Await(EncodeMessage(MessageKind::Goodbye, std::string("Kicked for inactivity.")));
  player.pace.reset();
  AwaitResult();
}

TEST_F(HostileGuest, ThatNeverLoadsTheSceneIsKickedForTheBotAndNotPaid) {
  Arrive();
  Send(EncodeMessage(MessageKind::Synchronized));
  Await(MessageKind::LoadScene);
  player.pace = 20;
  Await(EncodeMessage(MessageKind::Goodbye, std::string("Kicked for inactivity.")));
  // The match has to be running before the kicked guest asks to consume a ticket. The reply is not
  // checked, because the ledger below decides.
  AwaitRound(1);
  mona.Send("POST", "/v1/functions/Module_Economy/ConsumeTicket");
  player.pace.reset();
  AwaitResult();
  EXPECT_THAT(ChargedAndPaid(mona.id), Pair(0, 0));
}

}  // namespace
}  // namespace marma::testing
