/*
 * Puts a host and a guest into one lobby on a test server and checks that their local copies
 * follow it. A change made by one member reaches the other through polling, so tests let time pass
 * with RunFor before looking. The watch belongs to the member's lifetime and stops when that ends
 * or when the lobby is gone.
 */
#include "platform/core/Encoding.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using Fault = TestServer::Fault;

/// A device that keeps a copy of its lobby current.
struct Member : Lifetime {
  Member(TestServer& server, const std::string& profile) : services(server.NewDevice(profile)) {
    Await(services->authentication.SignInAnonymously());
  }

  // The copy must be stored before subscribing, since Subscribe reads its id and later changes are
  // applied to it.
  void Enter(Task<Lobby> entering) {
    lobby = Await(std::move(entering));
    Await(Subscribe());
  }

  Task<> Subscribe() {
    return services->lobby.Subscribe(*this, lobby->id, [this](const LobbyChanges& changes) {
      dataChanges += changes.dataChanged;
      // An empty optional marks a lobby that is gone for this member, whether it was deleted or
      // the member was removed from it.
      changes.LobbyDeleted() ? lobby.reset() : changes.ApplyTo(*lobby);
    });
  }

  std::unique_ptr<Services> services;
  std::optional<Lobby> lobby;
  int dataChanges = 0;
};

auto FailsFor(LobbyReason reason) {
  return Throws<LobbyError>(Property(&LobbyError::Reason, reason));
}

class LobbyClientTest : public RuntimeTest {
 protected:
  LobbyClientTest() {
    host.Enter(host.services->lobby.Create({.name = "Lobby"}));
    // The host's lobby must exist by now, as it is the one that quick join finds.
    guest.Enter(guest.services->lobby.QuickJoin({}));
  }

  // Declared before the members so that it is destroyed after them, as their services come from
  // it.
  TestServer server;
  Member host{server, "host"};
  Member guest{server, "guest"};
};

TEST_F(LobbyClientTest, ChangesReachTheOtherMemberEvenThroughAnOutage) {
  RunFor(1s);
  EXPECT_EQ(host.lobby->availableSlots, 0);

  Await(host.services->lobby.Update(host.lobby->id, {.data = {{"j", {"CODE"}}}}));
  // The lost replies are made up for by later polls, and the change still arrives once:
  // dataChanges ends at 1, not more.
  server.FailNext("/poll", Fault::LostReply, 4);
  RunFor(3s);
  EXPECT_EQ(guest.lobby->Value("j"), "CODE");
  EXPECT_EQ(guest.dataChanges, 1);

  Await(host.services->lobby.RemovePlayer(host.lobby->id, guest.services->authentication.PlayerId()));
  RunFor(1s);
  EXPECT_FALSE(guest.lobby);
  EXPECT_EQ(host.lobby->availableSlots, 1);
}

TEST_F(LobbyClientTest, WatchingEndsWithTheLobbyOrWithItsOwner) {
  EXPECT_THAT([&] { Await(host.Subscribe()); }, FailsFor(LobbyReason::AlreadySubscribed));
  // Ending the host's lifetime drops its watch, so its copy outlives the deletion while the
  // guest's is cleared. With both watches over, the number of polls stands still.
  host.End();
  Await(host.services->lobby.Delete(host.lobby->id));
  RunFor(1s);
  EXPECT_TRUE(host.lobby);
  EXPECT_FALSE(guest.lobby);

  const int polls = server.CountRequests("/poll");
  RunFor(5s);
  EXPECT_EQ(server.CountRequests("/poll"), polls);
}

TEST_F(LobbyClientTest, FailuresOfTheWayThereHaveLobbyReasons) {
  for (const auto& [fault, reason] : {std::pair{Fault::RateLimited, LobbyReason::RateLimited},
                                      std::pair{Fault::Unreachable, LobbyReason::NetworkError}}) {
    server.FailNext("quick-join", fault);
    EXPECT_THAT([&] { Await(guest.services->lobby.QuickJoin({})); }, FailsFor(reason));
  }
}

TEST_F(LobbyClientTest, TheCallerHasEveryonesMatchDataWhenTheFunctionReturns) {
  const Json arguments = Json::Object({{"lobbyId", host.lobby->id}});
  // A player outside the lobby may not call the function for it.
  EXPECT_ANY_THROW(server.NewPlayer().Call("Module_Lobby", "UpdatePlayersDataModified", arguments));

  Await(host.services->functions.Call("Module_Lobby", "UpdatePlayersDataModified", arguments));
  // No time is run between the call and this check, so the copy must already be current when the
  // call finishes.
  ASSERT_THAT(host.lobby->players, SizeIs(2));
  for (const LobbyPlayer& player : host.lobby->players) {
    const Json data = Json::Parse(JsonCompressor::DecodeAndDecompress(player.Value("PlayerMatchData").value()));
    EXPECT_TRUE(data["Deck"].IsArray());
  }
}

}  // namespace
}  // namespace marma::testing
