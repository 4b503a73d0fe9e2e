/*
 * Checks who may find, join, see and change a lobby, by requests from three players: a host, a
 * guest and a stranger. A lobby here has two seats, one of them taken by its creator, so a single
 * join fills it. Time passes only on the server's own clock, which the tests move forward to make
 * players fall silent. Refusals are told apart by their reason code, so a test must clear away one
 * obstacle before it can show the next.
 */
#include <thread>

#include "server/store/Lobbies.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using enum LobbyReason;

// Both the status and the reason must fit, and the body is written out so that a failure shows the
// reason that came instead.
MATCHER_P(IsRefusedWith, reason, "") {
  *result_listener << arg.body.Dump();
  return arg.status >= 400 && arg.Code() == ToInt(reason);
}

class LobbyTest : public Test {
 protected:
  static Lobby Create(const TestPlayer& player, std::string key = "Default_Match", bool isPrivate = false) {
    const CreateLobbyRequest request{
        .name = "Lobby",
        .isPrivate = isPrivate,
        .data = {{"ConfigKey", {key, LobbyVisibility::Member, LobbyIndex::S1}}},
        .playerData = {{"DeckIndex", {"1"}}},
    };
    return player.Ok("POST", "/v1/lobbies", request).As<Lobby>();
  }

  static Reply QuickJoin(const TestPlayer& player) {
    // Deck 2, where the creator has deck 1, tells the two players apart. It is private, so that a
    // test can check who gets to see it.
    const QuickJoinRequest request{1, "Default_Match", {{"DeckIndex", {"2", LobbyVisibility::Private}}}};
    return player.Send("POST", "/v1/lobbies/quick-join", request);
  }

  static Reply Join(const TestPlayer& player, std::string code, LobbyData data = {}) {
    return player.Send("POST", "/v1/lobbies/join-by-code", JoinByCodeRequest{code, data});
  }

  static std::string Path(const Lobby& lobby) { return "/v1/lobbies/" + lobby.id; }
  static Lobby View(const TestPlayer& player, const Lobby& lobby) { return player.Ok("GET", Path(lobby)).As<Lobby>(); }

  TestServer server;
  TestPlayer host = server.NewPlayer();
  TestPlayer guest = server.NewPlayer();
  TestPlayer stranger = server.NewPlayer();
};

TEST_F(LobbyTest, QuickJoinPassesOverEveryLobbyThatDoesNotFit) {
  // Each of these lobbies fails for a reason of its own: silent host, private, other match,
  // locked, full, and the guest's own. The silent one must come first, as advancing the clock
  // later would silence the others too and hide their reasons.
  Create(host);
  server.Advance(15s);  // Its host has fallen silent.
  Create(host, "Default_Match", /*isPrivate=*/true);
  Create(host, "World_Cup_Event");
  host.Ok("PUT", Path(Create(host)), LobbyUpdate{.isLocked = true});
  Join(stranger, Create(host).lobbyCode);
  Create(guest);
  EXPECT_THAT(QuickJoin(guest), IsRefusedWith(NoOpenLobbies));

  // The same request now succeeds, which shows that it was the lobbies above that did not fit and
  // not the request.
  const Lobby open = Create(host);
  const auto joined = QuickJoin(guest).body.As<Lobby>();
  EXPECT_EQ(joined.id, open.id);
  EXPECT_EQ(joined.availableSlots, 0);
  EXPECT_THAT(joined.players, ElementsAre(Field(&LobbyPlayer::id, host.id), Field(&LobbyPlayer::id, guest.id)));
}

TEST_F(LobbyTest, ACrowdOnTwoServersFillsEachSeatOnce) {
  const std::array lobbies{Create(host), Create(guest), Create(stranger)};
  std::vector<TestPlayer> crowd;
  // Players with odd numbers go to the twin, the others to the first server, so the seats are
  // contested between servers and not just between threads. The list is complete before a thread
  // takes a reference into it.
  for (int i = 0; i < 20; ++i) crowd.push_back(server.NewPlayer().At(i % 2 ? server.Twin() : server.Backend()));

  std::atomic<int> seated = 0;
  {
    // The threads are joined at the closing brace, so the count is final when it is read. Three
    // lobbies with one free seat each let in 3 of the 20.
    std::vector<std::jthread> threads;
    for (const auto& player : crowd) threads.emplace_back([&] { seated += QuickJoin(player).status == 200; });
  }
  EXPECT_EQ(seated, 3);
  for (const Lobby& lobby : lobbies) EXPECT_THAT(View(host, lobby).players, SizeIs(2));
}

TEST_F(LobbyTest, JoiningByCodeSaysWhyItCannot) {
  const Lobby lobby = Create(host, "Default_Match", /*isPrivate=*/true);
  EXPECT_THAT(Join(guest, "000000"), IsRefusedWith(InvalidJoinCode));
  EXPECT_THAT(Join(host, lobby.lobbyCode), IsRefusedWith(Conflict));
  // Refused for its data, and without taking the seat: the guest still gets in below.
  EXPECT_THAT(Join(guest, lobby.lobbyCode, {{"PlayerMatchData", {"forged"}}}), IsRefusedWith(ValidationError));

  // A code may be typed with a space before it and in small letters: \" ab12\" would find AB12.
  std::string typed = " " + lobby.lobbyCode;
  for (char& letter : typed) letter = static_cast<char>(std::tolower(letter));
  EXPECT_EQ(Join(guest, typed).status, 200);
  EXPECT_THAT(Join(stranger, lobby.lobbyCode), IsRefusedWith(LobbyFull));

  // Frees the seat first, or the next refusal could be for a full lobby and not for the lock.
  guest.Ok("DELETE", Path(lobby) + "/players/" + guest.id);
  host.Ok("PUT", Path(lobby), LobbyUpdate{.isLocked = true});
  EXPECT_THAT(Join(stranger, lobby.lobbyCode), IsRefusedWith(LobbyLocked));
}

TEST_F(LobbyTest, OnlyTheHostChangesTheLobby) {
  const Lobby lobby = Create(host);
  QuickJoin(guest);
  // The guest has a seat and the stranger has none, yet both get the same refusal.
  for (const auto& player : {guest, stranger}) {
    EXPECT_THAT(player.Send("PUT", Path(lobby), LobbyUpdate{.isLocked = true}), IsRefusedWith(Forbidden));
    EXPECT_THAT(player.Send("DELETE", Path(lobby)), IsRefusedWith(Forbidden));
    EXPECT_THAT(player.Send("DELETE", Path(lobby) + "/players/" + host.id), IsRefusedWith(Forbidden));
    EXPECT_THAT(player.Send("POST", Path(lobby) + "/heartbeat"), IsRefusedWith(Forbidden));
  }
  // An update adds its keys to the data and leaves the others: ConfigKey is still there beside j.
  host.Ok("PUT", Path(lobby), LobbyUpdate{.data = {{"j", {"CODE"}}}});
  EXPECT_THAT(View(guest, lobby).data, ElementsAre(Key("ConfigKey"), Key("j")));

  host.Ok("DELETE", Path(lobby) + "/players/" + guest.id);
  EXPECT_THAT(host.Send("DELETE", Path(lobby) + "/players/" + guest.id), IsRefusedWith(PlayerNotFound));
  // The host is the last one in the lobby, and the lobby ends when it leaves.
  host.Ok("DELETE", Path(lobby) + "/players/" + host.id);
  EXPECT_THAT(host.Send("GET", Path(lobby)), IsRefusedWith(LobbyNotFound));
}

TEST_F(LobbyTest, EachSeesOnlyWhatIsMeantForThem) {
  const Lobby lobby = Create(host);
  QuickJoin(guest);
  EXPECT_EQ(View(guest, lobby).players[0].Value("DeckIndex"), "1");
  // A private value is still shown to the player it belongs to, but the host gets nothing for it.
  EXPECT_EQ(View(guest, lobby).players[1].Value("DeckIndex"), "2");
  EXPECT_EQ(View(host, lobby).players[1].Value("DeckIndex"), std::nullopt);

  // A stranger may look at the lobby and sees that it has players, but neither their data, nor the
  // lobby's member data, nor the code to join by.
  const Lobby outside = View(stranger, lobby);
  EXPECT_THAT(outside.data, IsEmpty());
  EXPECT_THAT(outside.players[0].data, IsEmpty());
  EXPECT_EQ(outside.lobbyCode, "");
}

TEST_F(LobbyTest, ASilentGuestLosesItsSeatAndASilentHostItsLobby) {
  const Lobby lobby = Create(host);
  QuickJoin(guest);
  // Six steps of 6 seconds make 36 in all. The host reports at every step, so only the guest's
  // silence can make a difference; a poll counts as a sign of life from the guest.
  const auto wait = [&](bool guestLooks) {
    for (int i = 0; i < 6; ++i) {
      server.Advance(6s);
      host.Ok("POST", Path(lobby) + "/heartbeat");
      if (guestLooks) guest.Ok("POST", Path(lobby) + "/poll", Json::Object({{"version", 0}}));
    }
  };
  wait(/*guestLooks=*/true);
  EXPECT_THAT(QuickJoin(stranger), IsRefusedWith(NoOpenLobbies));
  wait(/*guestLooks=*/false);
  // The stranger now stands second in the list, in the seat that the silent guest lost.
  EXPECT_EQ(QuickJoin(stranger).body.As<Lobby>().players.at(1).id, stranger.id);

  server.Advance(server::lobbies::kExpiry);
  EXPECT_THAT(host.Send("POST", Path(lobby) + "/heartbeat"), IsRefusedWith(LobbyNotFound));
  server.Advance(1h);
  Create(host);
  server.Transact([&](server::Transaction& db) {
    // Only the host's seat in its new lobby is left; the rows of the expired one are gone. Even
    // so, the old lobby is still found as the guest's newest.
    EXPECT_EQ(db.One<int>("SELECT COUNT(*) FROM lobby_players"), 1);
    EXPECT_EQ(server::lobbies::NewestOf(db, guest.id), lobby.id);
  });
}

}  // namespace
}  // namespace marma::testing
