/*
 * Tests calls, replicated values, admission, endings and scene loads through NetworkManager,
 * mostly over a FakeLink that delivers messages and raises transport events on demand, and at the
 * end over real UDP on the loopback address. What is put on the link is checked after RunFrames
 * has let the manager take it in. The UDP tests listen on port 0, which asks the system for a free
 * port, and read the real one back with Port.
 */
#include <thread>

#include "platform/net/Rpc.h"
#include "platform/net/UdpTransport.h"
#include "tests/support/Testing.h"
#include "tests/support/net/FakeLink.h"

namespace marma::testing {
namespace {

using enum TransportEventKind;

// Serialize leaves out `kept`, so it never travels; a test uses it to tell an update in place from
// a replaced object.
struct Tally {
  int goals = 0;
  int cards = 0;
  std::string kept;

  void Serialize(Wire& wire) { wire(goals, cards); }
};

// The numbers 1 to 4 address the members on the wire: link.Call(id, 2, 45) reaches Appeal.
// `network` is declared ahead of the members that are constructed with it.
struct Referee : Lifetime {
  std::vector<std::string> heard;

  NetworkObject network{*this, "Referee"};
  ClientRpc<std::string> Verdict{network, 1, [this](std::string text) { heard.push_back(text); }};
  // The sender is handed to the handler apart from the call's arguments, so a guest cannot name
  // itself. The host's own calls arrive as client 0.
  ServerRpc<int> Appeal{network, 2, Caller::Anyone, [this](ClientId sender, int minute) {
                          heard.push_back(fmt::format("{0}@{1}", sender, minute));
                        }};
  ServerRpc<> Whistle{network, 3, Caller::Owner, [this](ClientId) { heard.push_back("whistle"); }};
  NetworkVariable<Tally> tally{network, 4};
};

class NetworkTest : public RuntimeTest, public Lifetime {
 protected:
  NetworkTest() {
    network.ClientDisconnected.Subscribe(*this, [this](ClientId client, const std::string& reason) {
      // The connection state is recorded while the handler runs, which lets the tests check that
      // it still reads connected at that moment.
      losses.push_back(fmt::format("{0} '{1}' {2}", client, reason, network.IsConnectedClient()));
    });
  }

  NetworkManager& network = NetworkManager::Get();
  FakeLink link;
  Referee referee;
  ObjectId id = referee.network.Id();
  std::vector<std::string> losses;
};

TEST_F(NetworkTest, TheHostRunsItsOwnCallsInsideTheSendAndDropsThoseToNobody) {
  referee.Verdict("before the game");
  network.StartHost();
  referee.Verdict("goal");
  referee.Verdict.To(1, "to nobody");
  referee.Appeal(90);
  // No frame runs before this check, so a call that was merely queued would fail it.
  EXPECT_THAT(referee.heard, ElementsAre("goal", "0@90"));
  EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(NetworkTest, AGuestReachesOnlyWhatIsOpenToItAndUnderItsOwnName) {
  link.Call(id, 2, 1);  // Before it is admitted.
  link.HostAGuest();
  // All of these must be dropped: a call meant for clients, an owner's call, a write to the tally,
  // an appeal without its argument, an unknown member, another object's id, an empty message and a
  // scene load. The good call after them shows that the guest is still served.
  link.Call(id, 1, std::string("a verdict of my own"));
  link.Call(id, 3);
  link.Call(id, 4, 9.f, 9.f);
  link.Call(id, 2);
  link.Call(id, 99);
  link.Call(id + 1, 2, 5);
  link.Deliver({});
  link.Deliver(EncodeMessage(MessageKind::LoadScene, std::string("Elsewhere")));
  link.Call(id, 2, 45);
  RunFrames();
  EXPECT_THAT(referee.heard, ElementsAre("1@45"));
  EXPECT_EQ(referee.tally->goals, 0);

  referee.End();
  link.Call(id, 2, 46);
  RunFrames();
  EXPECT_THAT(referee.heard, SizeIs(1));
}

TEST_F(NetworkTest, AReplicatedValueChangesInPlaceOrNotAtAll) {
  referee.tally->kept = "local";
  link.JoinAHost();
  link.Deliver(EncodeCall(id, 4, Encode(Tally{2, 1})));
  // This payload is no proper Tally and must change nothing: goals stays 2 and does not become 9.
  // That "local" survives shows the good one was written into the existing object.
  link.Deliver(EncodeCall(id, 4, Bytes{9, 0, 0, 0}));
  link.Call(id, 2, 90);  // A call for the host.
  RunFrames();
  EXPECT_THAT(*referee.tally, FieldsAre(2, 1, "local"));
  EXPECT_THAT(referee.heard, IsEmpty());
}

TEST_F(NetworkTest, OnlyAnAdmittedGuestIsReportedAsLeaving) {
  network.ConnectionApproval.Subscribe(*this, [](const auto& request, auto& response) {
    // Ids follow the order of arrival, so peer 8 asks as client 2 and is turned away; its
    // disconnect then reports no loss.
    response = {.approved = request.clientId == 1, .reason = "Full"};
  });
  link.HostAGuest();
  link.HostAGuest(8);
  link.Raise(Disconnect, 8);
  RunFrames();
  EXPECT_THAT(link.TakeSent(), ElementsAre(EncodeMessage(MessageKind::Welcome, 1),
                                           EncodeMessage(MessageKind::Goodbye, std::string("Full"))));
  EXPECT_THAT(losses, IsEmpty());

  link.Raise(Disconnect);
  RunFrames();
  // The guest is already gone, so shutting down must not report it a second time.
  network.Shutdown();
  EXPECT_THAT(losses, ElementsAre("1 '' true"));
}

TEST_F(NetworkTest, AGuestLearnsWhyItsGameEndedWhileItStillReadsConnected) {
  const std::function<void()> endings[] = {
      [&] { link.Raise(Disconnect); },
      [&] { link.Deliver(EncodeMessage(MessageKind::Goodbye, std::string("Kicked"))); },
      [&] { link.Raise(TransportFailure); },
  };
  // The same manager joins again for each ending, so each must leave it fit to start anew.
  for (const auto& end : endings) {
    link.JoinAHost();
    end();
    RunFrames();
    EXPECT_FALSE(network.IsListening());
  }
  EXPECT_THAT(losses, ElementsAre("1 '' true", "1 'Kicked' true", "1 'The connection was lost.' true"));
}

TEST_F(NetworkTest, ASceneLoadWaitsForEverybodyAndShutsTheDoor) {
  std::optional<SceneLoadResult> load;
  network.LoadCompleted.Subscribe(*this, [&](const SceneLoadResult& result) { load = result; });
  network.SetSceneLoader([](std::string) { return NextFrame(); });
  link.HostAGuest(7);
  link.HostAGuest(8);
  RunFrames();

  network.LoadScene("Pitch");
  // Peers 7 and 8 are clients 1 and 2. Peer 9 comes while the load is running and shows up in
  // neither list of the result.
  link.HostAGuest(9);
  link.Deliver(EncodeMessage(MessageKind::SceneLoaded, std::string("Pitch")), 8);
  // Client 1 never answers, so the result is due at the timeout: not yet a second before it, but
  // there a second after.
  RunFor(NetworkManager::kSceneLoadTimeout - 1s);
  EXPECT_FALSE(load);
  RunFor(2s);
  EXPECT_THAT(load, Optional(FieldsAre("Pitch", ElementsAre(0, 2), ElementsAre(1))));
}

TEST_F(NetworkTest, OverUdpAShutdownStillDeliversWhatWasSent) {
  const auto host = UdpTransport::Listen({"127.0.0.1", 0}, 1, 15s);
  network.SetRoute(NetworkAddress{"127.0.0.1", host->Port()});
  network.Started.Subscribe(*this, [this] {
    // Calls and shutdown share one handler with no frame between them, so the shutdown has to send
    // off what is still queued.
    for (int minute = 0; minute < 500; ++minute) referee.Appeal(minute);
    network.Shutdown();
  });
  network.StartClient();

  std::vector<Bytes> received;
  // RunFrames is the loop's step, so the client moves on even when the wait returns nothing and
  // `continue` is taken.
  for (bool open = true; open; RunFrames()) {
    const auto event = host->Wait(1ms);
    if (!event) continue;
    if (event->kind == Connect) host->Send(event->peer, EncodeMessage(MessageKind::Welcome, 1));
    if (event->kind == Data) received.push_back(event->data);
    open = event->kind != Disconnect;
  }
  // Two other messages come with the 500 appeals, and minute 499 is still the last to arrive.
  ASSERT_THAT(received, SizeIs(502));
  EXPECT_EQ(received.back(), EncodeCall(id, 2, EncodeArguments(499)));
}

TEST_F(NetworkTest, TwoHostsOnOneMachineDoNotFightOverAPort) {
  const auto other = UdpTransport::Listen({"127.0.0.1", 0}, 1, 15s);
  // The route names a port that is already bound, yet hosting must start. The second StartHost is
  // refused because the first is still running.
  network.SetRoute(NetworkAddress{"127.0.0.1", other->Port()});
  EXPECT_TRUE(network.StartHost());
  EXPECT_FALSE(network.StartHost());
}

TEST(UdpTransport, APeerThatTakesNothingIsDroppedBeforeItsQueueGrowsWithoutEnd) {
  const auto host = UdpTransport::Listen({"127.0.0.1", 0}, 1, 15s);
  const auto guest = UdpTransport::Connect({"127.0.0.1", host->Port()}, 15s);
  std::optional<TransportEvent> arrival;
  while (!(arrival = host->Wait(1ms))) guest->Poll();

  // The guest is no longer polled, so nothing drains and the host's queue can only grow.
  for (int i = 0; i < 100; ++i) host->Send(arrival->peer, Bytes(kMaxMessageSize));
  EXPECT_THAT(host->Poll(), Optional(Field(&TransportEvent::kind, Disconnect)));
}

TEST(UdpTransport, ABatchHoldsEverythingThatHasComeInOrderAndThenWhoWasDropped) {
  const auto host = UdpTransport::Listen({"127.0.0.1", 0}, 2, 15s);
  const auto guest = UdpTransport::Connect({"127.0.0.1", host->Port()}, 15s);
  const auto other = UdpTransport::Connect({"127.0.0.1", host->Port()}, 15s);
  std::vector<TransportEvent> heard;
  std::optional<TransportEvent> guestConnected;
  int batches = 0;
  // Polls both guests and the host until the condition holds, counting the batches that were not
  // empty. The Flush sends what the host has queued, so the guests can get on.
  const auto hear = [&](auto until) {
    while (!until()) {
      if (auto event = guest->Poll()) guestConnected = event;
      other->Poll();
      auto batch = host->WaitAll(1ms);
      batches += !batch.empty();
      std::ranges::move(batch, std::back_inserter(heard));
      host->Flush();
    }
  };
  hear([&] { return guestConnected && std::ranges::count(heard, Connect, &TransportEvent::kind) == 2; });
  const PeerId sender = heard[0].peer, taker = heard[1].peer;
  // Each end has its own id for the other: the guest sends to `there`, and the host sees the same
  // connection as `sender`.
  const PeerId there = guestConnected->peer;

  heard.clear();
  batches = 0;
  for (std::uint8_t n = 0; n < 200; ++n) guest->Send(there, Bytes{n});
  guest->Flush();
  hear([&] { return heard.size() == 200; });
  // A few datagrams' worth, not a call for each message.
  EXPECT_LT(batches, 20);
  for (std::size_t n = 0; n < heard.size(); ++n) {
    EXPECT_THAT(heard[n], AllOf(Field(&TransportEvent::peer, sender), Field(&TransportEvent::data, ElementsAre(n))));
  }

  for (int i = 0; i < 100; ++i) host->Send(taker, Bytes(kMaxMessageSize));
  EXPECT_THAT(host->WaitAll(0ms),
              Contains(AllOf(Field(&TransportEvent::kind, Disconnect), Field(&TransportEvent::peer, taker))));
}

}  // namespace
}  // namespace marma::testing
