// This process and a second game play each other through the real server, over UDP.
#include <QProcess>
#include <atomic>

#include "netmatch/matchmaking/LobbyManager.h"
#include "server/http/HttpServer.h"
#include "tests/netmatch/LossyRoad.h"
#include "tests/netmatch/MatchTest.h"
#include "tests/netmatch/device/Script.h"

namespace marma::testing {
namespace {

// The values serve as player indexes too: scores and concedeId count the host as 0 and the guest
// as 1.
enum Side { kHost, kGuest };

// This process holds one game and the server; the other game is a child process that reaches the
// same server over HTTP. The child takes its orders from a Script and reports in lines on its
// standard output, which Heard collects. Tests call Meet to bring the two together, then wait for
// a result or a popup here and compare it with the reports and the server's ledger.
class TwoGames : public MatchTest {
 protected:
  explicit TwoGames(server::RelayOptions relay = {})
      : MatchTest([&](server::Options& options) {
          options.clock = server::Options{}.clock;
          options.relay = relay;
        }) {
    player.pace = kLobbyPace;
    ServerMatchManager::OnGameStarted().Subscribe(_lifetime, [this] { _lifetime.Spawn(SpeedUpWithTheMatch()); });
  }
  ~TwoGames() override {
    // The body runs before the members go. _other is declared ahead of the HTTP server and the
    // profile folder and would outlive them, so the process has to be ended here.
    _other.kill();
    _other.waitForFinished();
  }

  /// Brings this game and the other together, with this one on that side.
  void Meet(Side side, bool isPrivate, Script script = {}) {
    // Whichever side hosts comes first: the guest needs the host's code, or an open lobby to find,
    // and would otherwise look too early.
    if (side == kHost && isPrivate) {
      script.road = Road::Join;
      script.code = game.Finish(game.Home().CreateCustomMatch(kDefaultMatchKey, 0));
      Launch(script);
    } else if (side == kHost) {
      // The host takes the long search, because the other process is launched only after the lobby
      // is up.
      game.Search(kLongSearch);
      player.WaitUntil([] { return WasLogged("Create Lobby Ended."); }, "the lobby");
      Launch(script);
    } else if (isPrivate) {
      script.road = Road::Create;
      Launch(script);
      // Spawned rather than finished, so Meet returns while the join is under way and the test
      // itself waits for how it ends.
      _lifetime.Spawn(game.Home().JoinCustomMatch(Heard("code"), 0));
    } else {
      Launch(script);
      Heard("lobby");
      game.Search(1);
    }
  }

  /// Waits until the other game reports that.
  std::string Heard(const std::string& what) {
    // Takes in whatever whole lines have come and keeps them all, so a report that came before it
    // was asked for is not lost. "lobby created" is stored as "created" under "lobby"; a value
    // with a space in it would keep its last word alone.
    const auto hasCome = [&] {
      while (_other.canReadLine()) {
        const QByteArrayList words = _other.readLine().trimmed().split(' ');
        _reports[words.first().toStdString()] = words.last().toStdString();
      }
      return _reports.contains(what);
    };
    player.WaitUntil(hasCome, "the other game's " + what);
    return _reports[what];
  }

  PerPlayer<int> AwaitSameResult() {
    const auto score = AwaitResult();
    EXPECT_EQ(Heard("result"), ToJson(score));
    return score;
  }

  QProcess _other;
  /// The other game's next settlements fail as a broken server's would.
  std::atomic<int> othersFailedSettlements = 0;

  void Launch(const Script& script) {
    // Standard output is left for the reports, while the child's errors appear among those of the
    // test.
    _other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _other.start(ToQt((InstallFolder() / "bin/netmatch_device").string()),
                 {ToQt(fmt::format("http://127.0.0.1:{0}", _http.Port())), ToQt(_profile.Path().string()),
                  ToQt(ToJson(script))});
  }

 private:
  // The lobby pace holds until the first round has begun. The other game changes its own pace at
  // the same point, so that both play at one speed.
  Task<> SpeedUpWithTheMatch() {
    co_await WaitUntil([] { return TestGame::View() && View().round > 0; });
    player.pace = kMatchPace;
    player.patience = 1h;
  }

  server::HttpServer _http{{"127.0.0.1", 0}, [this](const server::Request& request) {
                             // fetch_sub gives the value before the subtraction: starting from 1,
                             // the first settlement fails and the next finds 0 and passes. The
                             // path is tested first, so other requests use up nothing.
                             if (request.target.ends_with("/EndMatch") && othersFailedSettlements.fetch_sub(1) > 0) {
                               return server::Response::From(server::Refusal(500, "The server failed."));
                             }
                             return server.Backend().Handle(request);
                           }};
  TemporaryFolder _profile;
  std::map<std::string, std::string> _reports;
  Lifetime _lifetime;
};

TEST_F(TwoGames, AQuickMatchChargesAndPaysEachPlayerOnce) {
  Meet(kHost, /*isPrivate=*/false);
  EXPECT_THAT(AwaitSameResult(), ElementsAre(Gt(0), _));
  EXPECT_THAT(View().lines, SizeIs(7));
  EXPECT_THAT(View().PlayersMatchData()[1].playerName, StartsWith("Mona"));
  EXPECT_THAT(ChargedAndPaid(me), Pair(1, 1));
  EXPECT_THAT(ChargedAndPaid(Heard("player")), Pair(1, 1));
}

TEST_F(TwoGames, APrivateMatchChargesAndPaysNeither) {
  Meet(kGuest, /*isPrivate=*/true);
  // This game is the guest here, so its own score is the second.
  EXPECT_THAT(AwaitSameResult(), ElementsAre(_, Gt(0)));
  EXPECT_THAT(View().lines, SizeIs(7));
  EXPECT_THAT(ChargedAndPaid(me), Pair(0, 0));
  EXPECT_THAT(ChargedAndPaid(Heard("player")), Pair(0, 0));
}

TEST_F(TwoGames, TheGuestConcedes) {
  Meet(kHost, /*isPrivate=*/true, {.concedes = true});
  EXPECT_THAT(AwaitSameResult(), ElementsAre(Ge(7), 0));
  EXPECT_TRUE(Shows(ePopupDetail::OpponentDisconnected));
}

TEST_F(TwoGames, TheHostConcedes) {
  Meet(kGuest, /*isPrivate=*/false, {.concedes = true});
  EXPECT_THAT(AwaitSameResult(), ElementsAre(0, Ge(7)));
  EXPECT_TRUE(Shows(ePopupDetail::OpponentDisconnected));
  EXPECT_THAT(ChargedAndPaid(me), Pair(1, 1));
}

TEST_F(TwoGames, AFailedSettlementGivesTheGuestNoWalkover) {
  // A hundred faults outlast the five tries counted below, so the host's settlement never gets
  // through.
  server.FailNext("EndMatch", TestServer::Fault::ServerError, 100);
  Meet(kHost, /*isPrivate=*/false);
  player.WaitUntil([&] { return player.Reads("نتيجتك محفوظة"); }, "the word that the match is kept");
  EXPECT_EQ(server.CountRequests("EndMatch"), 5);
  EXPECT_EQ(Heard("disconnected"), "yes");
  // The guest has paid for its match but gets no coins: being left by the host must not count as a
  // win here.
  EXPECT_THAT(ChargedAndPaid(Heard("player")), Pair(1, 0));
}

/// Its relay lets a host go whom no guest joins within two seconds.
class HastyRelay : public TwoGames {
 protected:
  HastyRelay() : TwoGames({.idleLimit = 2s}) {}
};

TEST_F(HastyRelay, AFriendWhoComesAfterTheWaitingHostsSeatHasLapsedStillPlays) {
  const std::string code = game.Finish(game.Home().CreateCustomMatch(kDefaultMatchKey, 0));
  const auto joinCode = LobbyManager::Instance().Value("j");
  // The friend starts only once the first seat has been replaced, yet joins with the lobby code
  // given out before that.
  player.WaitUntil([&] { return LobbyManager::Instance().Value("j") != joinCode; }, "another seat");
  Launch({.road = Road::Join, .code = code});
  AwaitSameResult();
  EXPECT_THAT(View().lines, SizeIs(7));
}

TEST_F(HastyRelay, AFriendWhoComesJustAsTheHostsSeatLapsesStillPlays) {
  // As the relay answers while the host books its next seat.
  const auto lapsed =
      server::Response::From(server::Refusal(404, RelayReason::JoinCodeNotFound, "There is no such join code."));
  server.ReplyNext("relay/join", {lapsed.status, lapsed.body});
  Meet(kGuest, /*isPrivate=*/true);
  AwaitSameResult();
  EXPECT_THAT(View().lines, SizeIs(7));
  // The first request gets the prepared refusal, and the second is the guest trying again.
  EXPECT_EQ(server.CountRequests("relay/join"), 2);
}

/// Apart, because the relay must know this port before it starts.
struct WithRoad {
  // Comes before road, so that Qt is ready when the sockets are made.
  QSize qtIsRunning = PrepareWindow();
  LossyRoad road;
};

// WithRoad is the first base, so the road already has its port when the relay's options are built
// from it. The way back is filled in afterwards, as the relay's port is known only once the server
// runs. A single switchboard means a single port to stand in front of.
class LossyGames : protected WithRoad, public TwoGames {
 protected:
  LossyGames()
      : TwoGames(
            {.announced = server::Endpoint{"127.0.0.1", road.Port()}, .switchboards = 1, .disconnectTimeout = 60s}) {
    road.destination = server.Backend().RelayPorts().at(0);
  }
};

TEST_F(LossyGames, AMatchIsPlayedOutThoughAFifthOfThePacketsAreLost) {
  Meet(kHost, /*isPrivate=*/false);
  AwaitRound(1);
  // Packets are lost from the first round on, not while the two games meet.
  road.loss = 0.2f;
  AwaitSameResult();
  EXPECT_THAT(View().lines, SizeIs(7));
  EXPECT_EQ(View().result->concedeId, kNone);
  // Shows that the match did suffer losses, and was not merely played over a road that let
  // everything through.
  EXPECT_GT(road.lost, 20);
}

// What the survivor is left with: a match against a bot, a win by the other's concession, a result
// that nobody conceded, or one of two popups that lead home without a result.
enum class Ending { BotMatch, Walkover, PlayedOut, Disconnected, Unexpected };

struct Death {
  const char* name;
  /// The side of the game that lives.
  Side survivor;
  bool isPrivate;
  Script script;
  Ending ending;
  int othersFailedSettlements = 0;
};

class KilledOpponent : public TwoGames, public WithParamInterface<Death> {
 protected:
  KilledOpponent() : TwoGames({.disconnectTimeout = 3s}) {}
};

TEST_P(KilledOpponent, LeavesAResultOrAWayHome) {
  AllowError("[MatchMaking]");
  const Death& death = GetParam();
  // Set before Meet, which launches the process whose settlements are to fail.
  othersFailedSettlements = death.othersFailedSettlements;
  Meet(death.survivor, death.isPrivate, death.script);
  if (death.ending == Ending::Disconnected) return GoHomeBy(ePopupDetail::PlayerDisconnected);
  if (death.ending == Ending::Unexpected) return GoHomeBy(ePopupDetail::UnexpectedError);

  const auto score = AwaitResult();
  // Makes sure that the other game was killed at its line, and did not live on to the result.
  EXPECT_EQ(_other.exitStatus(), QProcess::CrashExit);
  // The name alone would not do: when this game is the guest, player 1 is itself and never Mona.
  // The log line is there to tell that this game spawned the players.
  EXPECT_EQ(WasLogged("Spawning Players") && View().PlayersMatchData()[1].playerName.find("Mona") != 0,
            death.ending == Ending::BotMatch);
  // In a walkover the dead side counts as conceding: if the host (0) survives, concedeId is 1.
  EXPECT_EQ(View().result->concedeId, death.ending == Ending::Walkover ? OtherPlayer(death.survivor) : kNone);
  if (death.ending == Ending::Walkover) {
    // The survivor may be on either side, so the order of the two scores is left open.
    EXPECT_THAT(score, UnorderedElementsAre(0, Ge(7)));
  }
  EXPECT_THAT(ChargedAndPaid(me), Pair(1, 1));
}

// Each dieAt is part of a log line, at which the other game kills itself. The same moment can end
// differently: a guest that dies while loading is replaced by a bot in a quick match, but in a
// private one the host is sent home.
const Death kDeaths[] = {
    {"GuestInTheLobby", kHost, false, {.dieAt = "Joined lobby"}, Ending::BotMatch},
    {"GuestWhileLoading", kHost, false, {.dieAt = "[Test] scene loaded"}, Ending::BotMatch},
    {"PrivateGuestWhileLoading", kHost, true, {.dieAt = "[Test] scene loaded"}, Ending::Disconnected},
    {"GuestBeforeItIsReady", kHost, false, {.dieAt = "تجهيز بيانات اللاعبين."}, Ending::Walkover},
    {"GuestInTheMatch", kHost, false, {.dieAt = "[View] Turn 3"}, Ending::Walkover},
    {"HostInTheLobby", kGuest, false, {.dieAt = "Lobby Locked"}, Ending::BotMatch},
    {"HostAfterInviting", kGuest, false, {.dieAt = "Lobby Data Updated"}, Ending::Unexpected},
    {"PrivateHostAfterTheJoin", kGuest, true, {.dieAt = "وصول اللاعب"}, Ending::Disconnected},
    {"HostWhileLoading", kGuest, false, {.dieAt = "Spawning Players"}, Ending::Disconnected},
    {"HostInTheMatch", kGuest, false, {.dieAt = "[View] Turn 3"}, Ending::Walkover},
    {"HostAfterSettling", kGuest, false, {.dieAt = "Enqueuing Show Match Results"}, Ending::PlayedOut},
    // Every turn has come, so the host's leaving concedes nothing: the score stands.
    {"HostWhileItsSettlementFails", kGuest, false, {.dieAt = "The match was not settled"}, Ending::PlayedOut, 1},
    {"HostBeforeTheResult", kGuest, false, {.concedes = true, .dieAt = "[View] Cleared"}, Ending::Disconnected},
};
// The row's name becomes the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, KilledOpponent, ValuesIn(kDeaths), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace marma::testing
