#include <enet/enet.h>

#include <thread>

#include "platform/net/RelayTransport.h"
#include "server/store/Allocations.h"
#include "tests/server/EconomyTest.h"

namespace marma::testing {
namespace {

using enum TransportEventKind;

/// One socket at another address of this machine that asks for every seat of a relay port, and again for each that
/// it loses, and never shows a key.
class Flood {
 public:
  static constexpr int kSockets = 2048;

  explicit Flood(std::uint16_t port) {
    ENetAddress own{.port = 0}, relay{.port = port};
    enet_address_set_host(&own, "127.0.0.2");
    enet_address_set_host(&relay, "127.0.0.1");
    ENetHost* host = enet_initialize() == 0 ? enet_host_create(&own, kSockets, 1, 0, 0) : nullptr;
    if (!host) throw std::runtime_error("Cannot flood from 127.0.0.2.");
    for (int i = 0; i < kSockets; ++i) enet_host_connect(host, &relay, 1, 0);
    _thread = std::jthread([this, host, relay](std::stop_token stop) {
      while (!stop.stop_requested()) Serve(*host, relay);
      enet_host_destroy(host);
    });
  }

  /// Until it has held as many seats as it will.
  void WaitUntilFull() const {
    for (int most = -1; _mostHeld != most || most == 0;) {
      most = _mostHeld;
      std::this_thread::sleep_for(300ms);
    }
  }
  int MostHeld() const { return _mostHeld; }

 private:
  void Serve(ENetHost& host, ENetAddress relay) {
    ENetEvent event;
    for (int found = enet_host_service(&host, &event, 1); found > 0; found = enet_host_check_events(&host, &event)) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        event.peer->data = &host;
        _mostHeld = std::max(_mostHeld.load(), ++_held);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        if (std::exchange(event.peer->data, nullptr)) --_held;
        enet_host_connect(&host, &relay, 1, 0);
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        enet_packet_destroy(event.packet);
      }
    }
  }

  std::atomic<int> _held = 0, _mostHeld = 0;
  std::jthread _thread;
};

/// A socket at another address of this machine that asks for every seat of a relay port and never answers, so that
/// none of its connections is ever made; it asks again for the seats that it loses.
class HalfOpenFlood {
 public:
  explicit HalfOpenFlood(std::uint16_t port) {
    ENetAddress own{.port = 0}, relay{.port = port};
    enet_address_set_host(&own, "127.0.0.3");
    enet_address_set_host(&relay, "127.0.0.1");
    ENetHost* host = enet_initialize() == 0 ? enet_host_create(&own, Flood::kSockets, 1, 0, 0) : nullptr;
    if (!host) throw std::runtime_error("Cannot flood from 127.0.0.3.");
    _thread = std::jthread([host, relay](std::stop_token stop) {
      while (!stop.stop_requested()) {
        for (ENetPeer& peer : std::span(host->peers, host->peerCount)) enet_peer_reset(&peer);
        for (int i = 0; i < Flood::kSockets; ++i) enet_host_connect(host, &relay, 1, 0);
        enet_host_flush(host);
        // What the relay answers is never read.
        std::this_thread::sleep_for(200ms);
      }
      enet_host_destroy(host);
    });
  }

 private:
  std::jthread _thread;
};

/// A device that takes its seat as the game's would, and then sends what it likes.
class RawDevice {
 public:
  explicit RawDevice(const RelayAllocation& seat) {
    ENetAddress relay{.port = static_cast<std::uint16_t>(seat.port)};
    enet_address_set_host(&relay, seat.host.c_str());
    _host = enet_initialize() == 0 ? enet_host_create(nullptr, 1, 1, 0, 0) : nullptr;
    if (!_host) throw std::runtime_error("Cannot make a device.");
    _peer = enet_host_connect(_host, &relay, 1, 0);
    Await(ENET_EVENT_TYPE_CONNECT);
    const Bytes credentials = EncodeArguments(seat.allocationId, seat.key);
    Send({.kind = RelayPacketKind::Bind, .body = credentials});
  }
  ~RawDevice() { enet_host_destroy(_host); }

  /// The next packet of the relay.
  std::pair<RelayPacketKind, int> Hear() {
    const ENetEvent event = Await(ENET_EVENT_TYPE_RECEIVE);
    const Bytes bytes(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    const auto packet = RelayPacket::Decode(bytes);
    return {packet.kind, packet.pairing};
  }
  void Send(const RelayPacket& packet) {
    Queue(packet, ENET_PACKET_FLAG_RELIABLE);
    enet_host_flush(_host);
  }
  /// Unreliable, so that none waits for the relay to take the one before; at a pace that the sockets between take
  /// without losing any.
  void Flood(int pairing, int messages, std::size_t size) {
    const Bytes message(size, 7);
    for (int i = 0; i < messages; ++i) {
      Queue({RelayPacketKind::Data, pairing, message}, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
      if ((i + 1) % std::max<int>(1, 16 * 1024 / size) == 0) {
        enet_host_flush(_host);
        std::this_thread::sleep_for(1ms);
      }
    }
    enet_host_flush(_host);
  }

 private:
  void Queue(const RelayPacket& packet, enet_uint32 flags) {
    const Bytes bytes = packet.Encode();
    enet_peer_send(_peer, 0, enet_packet_create(bytes.data(), bytes.size(), flags));
  }
  ENetEvent Await(ENetEventType type) {
    ENetEvent event;
    for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
      if (enet_host_service(_host, &event, 10) > 0 && event.type == type) return event;
    }
    throw std::runtime_error("The relay said nothing.");
  }

  ENetHost* _host;
  ENetPeer* _peer;
};

/// Devices that take their seats at a server's relay as the game does.
class RelayDevices {
 protected:
  struct Device {
    RelayTransport transport;
    std::deque<TransportEvent> events = {};
  };

  RelayAllocation Allocate(const TestPlayer& player) {
    const Json request = Json::Object({{"maxConnections", 1}, {"region", "europe-west2"}});
    return player.Ok("POST", "/v1/relay/allocations", request).As<RelayAllocation>();
  }
  Reply JoinCode(const TestPlayer& player, const RelayAllocation& seat) {
    return player.Send("GET", "/v1/relay/allocations/" + seat.allocationId + "/join-code");
  }
  Reply Join(const TestPlayer& player, const Json& code) { return player.Send("POST", "/v1/relay/join", code); }

  Device& Connect(const RelayAllocation& seat) {
    const RelayServerData data{{seat.host, static_cast<std::uint16_t>(seat.port)}, seat.allocationId, seat.key};
    return devices.emplace_back(Device{RelayTransport(data, 15s)});
  }

  TransportEvent Next(Device& device) {
    for (const auto end = std::chrono::steady_clock::now() + 30s; device.events.empty();) {
      if (std::chrono::steady_clock::now() > end) throw std::runtime_error("The relay said nothing.");
      for (Device& each : devices) {
        while (auto event = each.transport.Poll()) each.events.push_back(*event);
      }
      std::this_thread::sleep_for(1ms);
    }
    const TransportEvent event = device.events.front();
    device.events.pop_front();
    return event;
  }

  /// A game with both seats taken.
  struct Game {
    RelayAllocation hostSeat;
    Json code;
    Device &host, &guest;
    PeerId peer;
  };
  Game Pair(const TestPlayer& hostPlayer, const TestPlayer& guestPlayer) {
    const auto seat = Allocate(hostPlayer);
    const Json code = JoinCode(hostPlayer, seat).body;
    Device& guest = Connect(Join(guestPlayer, code).body.As<RelayAllocation>());
    Device& host = Connect(seat);
    EXPECT_EQ(Next(guest).kind, TransportEventKind::Connect);
    return {seat, code, host, guest, Next(host).peer};
  }

  /// Until the device hears something other than a message.
  TransportEvent NextNews(Device& device) {
    for (;;) {
      if (TransportEvent event = Next(device); event.kind != Data) return event;
    }
  }

  static bool HostHasLeft(TestServer& server, const TestPlayer& host, const TestPlayer& guest) {
    return server.Transact([&](auto& db) { return server::allocations::HostHasLeft(db, host.id, guest.id); });
  }

  std::deque<Device> devices;
};

class RelayTest : public Test, protected RelayDevices {
 protected:
  Game Pair() { return RelayDevices::Pair(ali, mona); }
  bool HostHasLeft() { return RelayDevices::HostHasLeft(server, ali, mona); }

  TestServer server{[](server::Options& options) { options.relay.switchboards = 2; }};
  TestPlayer ali = server.NewPlayer(), mona = server.NewPlayer(), stranger = server.NewPlayer();
};

TEST_F(RelayTest, SpreadsItsGamesOverItsSwitchboardsAndPassesMessagesOnlyWithinOneGame) {
  // The games go to the two switchboards in turn, so the first and the third share one. A player hosts one at a time.
  const TestPlayer third = server.NewPlayer();
  Game first = Pair(), elsewhere = RelayDevices::Pair(stranger, mona), second = RelayDevices::Pair(third, mona);
  ASSERT_EQ(first.hostSeat.port, second.hostSeat.port);
  ASSERT_NE(first.hostSeat.port, elsewhere.hostSeat.port);
  first.host.transport.Send(first.peer, Bytes{1});
  second.host.transport.Send(second.peer, Bytes{2});
  first.guest.transport.Send(first.peer, Bytes{3});
  elsewhere.guest.transport.Send(elsewhere.peer, Bytes{4});
  EXPECT_EQ(Next(first.guest).data, Bytes{1});
  EXPECT_EQ(Next(second.guest).data, Bytes{2});
  EXPECT_EQ(Next(first.host).data, Bytes{3});
  EXPECT_EQ(Next(elsewhere.host).data, Bytes{4});
  EXPECT_THAT(second.host.events, IsEmpty());
  EXPECT_THAT(elsewhere.guest.events, IsEmpty());
}

TEST_F(RelayTest, SeatsADeviceOnlyAtTheSwitchboardOfItsGame) {
  const auto seat = Allocate(ali), elsewhere = Allocate(stranger);
  ASSERT_NE(seat.port, elsewhere.port);
  auto guestSeat = Join(mona, JoinCode(ali, seat).body).body.As<RelayAllocation>();
  EXPECT_EQ(guestSeat.port, seat.port);

  for (RelayAllocation astray : {seat, guestSeat}) {
    astray.port = elsewhere.port;
    EXPECT_EQ(Next(Connect(astray)).kind, TransportFailure);
  }
  // Neither seat was taken.
  Device& guest = Connect(guestSeat);
  Device& host = Connect(seat);
  EXPECT_EQ(Next(guest).kind, TransportEventKind::Connect);
  EXPECT_EQ(Next(host).kind, TransportEventKind::Connect);
}

TEST_F(RelayTest, AdmitsNobodyElse) {
  Game game = Pair();
  EXPECT_EQ(JoinCode(stranger, game.hostSeat).Code(), ToInt(RelayReason::AllocationNotFound));
  EXPECT_EQ(Join(stranger, Json::Object({{"joinCode", "guess"}})).Code(), ToInt(RelayReason::JoinCodeNotFound));
  EXPECT_EQ(Join(stranger, game.code).Code(), ToInt(RelayReason::NoSuitableRelay));

  auto guessed = Allocate(stranger);
  guessed.key = game.hostSeat.key;
  EXPECT_EQ(Next(Connect(guessed)).kind, TransportFailure);
  EXPECT_EQ(Next(Connect(game.hostSeat)).kind, TransportFailure);
  EXPECT_THAT(game.host.events, IsEmpty());
}

TEST_F(RelayTest, AMatchPlaysToItsEndWhileOneAddressAsksForEverySeat) {
  // Past the limit of one address, as from many, the seats kept for those with a key keep the match going.
  TestServer unlimited([](server::Options& options) {
    options.relay.switchboards = 2;
    options.relay.devicesPerAddress = 0;
  });
  for (TestServer* relay : {&server, &unlimited}) {
    const TestPlayer hostPlayer = relay->NewPlayer(), guestPlayer = relay->NewPlayer();
    const auto seat = Allocate(hostPlayer);
    const Flood flood(static_cast<std::uint16_t>(seat.port));
    flood.WaitUntilFull();

    Device& guest = Connect(Join(guestPlayer, JoinCode(hostPlayer, seat).body).body.As<RelayAllocation>());
    Device& host = Connect(seat);
    ASSERT_EQ(Next(guest).kind, TransportEventKind::Connect);
    const PeerId peer = Next(host).peer;
    // Long enough for those without a key to be sent away, and to come back.
    for (std::uint8_t turn = 0; turn < 30; ++turn) {
      host.transport.Send(peer, Bytes{turn});
      ASSERT_EQ(Next(guest).data, Bytes{turn});
      guest.transport.Send(peer, Bytes{turn});
      ASSERT_EQ(Next(host).data, Bytes{turn});
      std::this_thread::sleep_for(100ms);
    }
    host.transport.Close();
    EXPECT_EQ(Next(guest).kind, Disconnect);
    if (relay == &server) {
      EXPECT_LE(flood.MostHeld(), server::RelayOptions{}.devicesPerAddress);
    } else {
      EXPECT_GT(flood.MostHeld(), Flood::kSockets / 2);
    }
  }
}

TEST_F(RelayTest, AMatchPlaysWhileConnectionsThatAreNeverMadeAskForEverySeat) {
  // As from many addresses.
  TestServer unlimited([](server::Options& options) {
    options.relay.switchboards = 2;
    options.relay.devicesPerAddress = 0;
  });
  const TestPlayer hostPlayer = unlimited.NewPlayer(), guestPlayer = unlimited.NewPlayer();
  const auto seat = Allocate(hostPlayer);
  const HalfOpenFlood flood(static_cast<std::uint16_t>(seat.port));
  std::this_thread::sleep_for(1s);

  const auto start = std::chrono::steady_clock::now();
  Device& guest = Connect(Join(guestPlayer, JoinCode(hostPlayer, seat).body).body.As<RelayAllocation>());
  Device& host = Connect(seat);
  ASSERT_EQ(Next(guest).kind, TransportEventKind::Connect);
  const PeerId peer = Next(host).peer;
  host.transport.Send(peer, Bytes{1});
  EXPECT_EQ(Next(guest).data, Bytes{1});
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(RelayTest, SendsAwayADeviceThatShowsNoKeyLongBeforeItWouldTimeOut) {
  const auto seat = Allocate(ali);
  const auto keyless = UdpTransport::Connect({seat.host, static_cast<std::uint16_t>(seat.port)}, 15s);
  const auto next = [&] {
    for (const auto end = std::chrono::steady_clock::now() + 15s; std::chrono::steady_clock::now() < end;) {
      if (auto event = keyless->Wait(10ms)) return event->kind;
    }
    return TransportFailure;
  };
  ASSERT_EQ(next(), TransportEventKind::Connect);
  const auto connected = std::chrono::steady_clock::now();
  EXPECT_EQ(next(), Disconnect);
  EXPECT_LT(std::chrono::steady_clock::now() - connected, 5s);
}

TEST_F(RelayTest, KeepsTheGuestSeatForWhoeverBookedItUntilTheyLeave) {
  const auto seat = Allocate(ali);
  const Json code = JoinCode(ali, seat).body;
  const auto lost = Join(mona, code).body.As<RelayAllocation>();
  // Asking again, as after a reply that was lost, books anew; nobody else can.
  const auto booked = Join(mona, code).body.As<RelayAllocation>();
  EXPECT_EQ(Join(stranger, code).Code(), ToInt(RelayReason::NoSuitableRelay));
  EXPECT_EQ(Next(Connect(lost)).kind, TransportFailure);

  Device& guest = Connect(booked);
  Device& host = Connect(seat);
  EXPECT_EQ(Next(guest).kind, TransportEventKind::Connect);
  EXPECT_EQ(Next(host).kind, TransportEventKind::Connect);

  // Once the guest has gone, the seat is free, and the old key no longer takes it.
  guest.transport.Close();
  EXPECT_EQ(Next(host).kind, Disconnect);
  EXPECT_EQ(Next(Connect(booked)).kind, TransportFailure);
  Connect(Join(stranger, code).body.As<RelayAllocation>());
  EXPECT_EQ(Next(host).kind, TransportEventKind::Connect);
}

TEST_F(RelayTest, KnowsThatTheHostHasLeftBeforeTheGuestDoes) {
  Game game = Pair();
  EXPECT_FALSE(HostHasLeft());
  game.host.transport.Close();
  EXPECT_EQ(Next(game.guest).kind, Disconnect);
  EXPECT_TRUE(HostHasLeft());
  EXPECT_EQ(Join(mona, game.code).Code(), ToInt(RelayReason::JoinCodeNotFound));

  Pair();
  EXPECT_FALSE(HostHasLeft());
}

TEST_F(RelayTest, AGuestThatLeavesFreesItsSeatAndHasNoClaim) {
  Game game = Pair();
  game.guest.transport.Close();
  EXPECT_EQ(Next(game.host).kind, Disconnect);
  EXPECT_FALSE(HostHasLeft());

  Connect(Join(stranger, game.code).body.As<RelayAllocation>());
  EXPECT_THAT(Next(game.host), FieldsAre(TransportEventKind::Connect, Ne(game.peer), _));
}

TEST_F(RelayTest, AnAllocationThatNobodyTakesLapses) {
  TestServer hasty([](server::Options& options) { options.relay.idleLimit = 1ms; });
  const TestPlayer host = hasty.NewPlayer();
  const auto seat = Allocate(host);
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(JoinCode(host, seat).Code(), ToInt(RelayReason::AllocationNotFound));
  EXPECT_EQ(Next(Connect(seat)).kind, TransportFailure);
}

TEST_F(RelayTest, AHostWhomNobodyJoinsLapsesAfterTheIdleLimit) {
  TestServer hasty([](server::Options& options) { options.relay.idleLimit = 500ms; });
  const TestPlayer host = hasty.NewPlayer(), guest = hasty.NewPlayer(), alone = hasty.NewPlayer();
  Game game = RelayDevices::Pair(host, guest);
  const auto seat = Allocate(alone);
  const auto arrived = std::chrono::steady_clock::now();
  EXPECT_EQ(Next(Connect(seat)).kind, TransportFailure);
  EXPECT_GT(std::chrono::steady_clock::now() - arrived, 500ms);
  EXPECT_EQ(JoinCode(alone, seat).Code(), ToInt(RelayReason::AllocationNotFound));

  // A game keeps its seats past the limit, until its host is left alone.
  game.host.transport.Send(game.peer, Bytes{1});
  EXPECT_EQ(Next(game.guest).data, Bytes{1});
  game.guest.transport.Close();
  EXPECT_EQ(Next(game.host).kind, Disconnect);
  EXPECT_EQ(Next(game.host).kind, TransportFailure);
}

TEST_F(RelayTest, APlayerHostsOneGameAtATimeSoEachBookingEndsTheLast) {
  // At either switchboard, whether a guest has come or not.
  Game game = Pair();
  const auto waiting = Allocate(ali);
  EXPECT_EQ(Next(game.guest).kind, Disconnect);
  EXPECT_EQ(Next(game.host).kind, TransportFailure);
  // The host left that game for another.
  EXPECT_TRUE(HostHasLeft());
  Device& alone = Connect(waiting);
  std::this_thread::sleep_for(200ms);
  const auto newest = Allocate(ali);
  EXPECT_EQ(Next(alone).kind, TransportFailure);
  for (const auto& ended : {game.hostSeat, waiting}) {
    EXPECT_EQ(JoinCode(ali, ended).Code(), ToInt(RelayReason::AllocationNotFound));
  }

  Device& guest = Connect(Join(mona, JoinCode(ali, newest).body).body.As<RelayAllocation>());
  Device& host = Connect(newest);
  EXPECT_EQ(Next(guest).kind, TransportEventKind::Connect);
  EXPECT_EQ(Next(host).kind, TransportEventKind::Connect);
}

TEST_F(RelayTest, ABookingAtAnotherServerEndsTheLastGameToo) {
  // Its sweeps come twice a second, and a game with both seats taken never lapses.
  TestServer hasty([](server::Options& options) { options.relay.idleLimit = 3s; });
  const TestPlayer host = hasty.NewPlayer(), guest = hasty.NewPlayer();
  Game game = RelayDevices::Pair(host, guest);
  const auto elsewhere = Allocate(host.At(hasty.Twin()));
  ASSERT_NE(elsewhere.port, game.hostSeat.port);
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(Next(game.guest).kind, Disconnect);
  EXPECT_EQ(Next(game.host).kind, TransportFailure);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 3s);
  EXPECT_TRUE(RelayDevices::HostHasLeft(hasty, host, guest));
}

class RelayMatchTest : public EconomyTest, protected RelayDevices {};

TEST_F(RelayMatchTest, WhatOneDeviceSendsNeverCostsTheOtherItsSeat) {
  enum class Traffic { GuestFloods, HostFloods, GuestSaysItsHostLeft };
  using enum Traffic;
  const struct {
    const char* name;
    Traffic traffic;
    int messages;
    std::size_t size;
  } cases[] = {
      {"a guest's 25 messages of 30 KB", GuestFloods, 25, 30 * 1024},
      {"a guest's 33 messages of 30 KB", GuestFloods, 33, 30 * 1024},
      {"a guest's 5,000 messages of a byte", GuestFloods, 5000, 1},
      {"a host's 33 messages of 30 KB", HostFloods, 33, 30 * 1024},
      {"a guest that says its host left", GuestSaysItsHostLeft, 0, 0},
  };
  for (const auto& [name, traffic, messages, size] : cases) {
    SCOPED_TRACE(name);
    const Lobby lobby = OpenLobby(ali, "Online", &mona);
    StartMatch(ali, lobby);
    StartMatch(mona, lobby);
    const auto hostSeat = Allocate(ali);
    const auto guestSeat = Join(mona, JoinCode(ali, hostSeat).body).body.As<RelayAllocation>();

    // The one device is the game's own, the other one of an attacker's.
    const bool hostFloods = traffic == HostFloods;
    RawDevice attacker(hostFloods ? hostSeat : guestSeat);
    Device& device = Connect(hostFloods ? guestSeat : hostSeat);
    const auto first = Next(device);
    ASSERT_EQ(first.kind, TransportEventKind::Connect);
    const PeerId peer = first.peer;
    ASSERT_EQ(attacker.Hear(), std::pair(RelayPacketKind::PeerJoined, peer));
    if (traffic == GuestSaysItsHostLeft) {
      attacker.Send({RelayPacketKind::PeerLeft, peer});
      device.transport.Send(peer, Bytes{1});
      device.transport.Flush();
      EXPECT_EQ(attacker.Hear(), std::pair(RelayPacketKind::Data, peer));
    } else {
      // The flooder is the one that leaves.
      attacker.Flood(peer, messages, size);
      EXPECT_EQ(NextNews(device).kind, Disconnect);
    }

    // So the guest may settle alone only when the host has flooded.
    EXPECT_EQ(JoinCode(ali, hostSeat).status, hostFloods ? 404 : 200);
    EXPECT_EQ(HostHasLeft(server, ali, mona), hostFloods);
    EXPECT_EQ(Send(mona, "Module_Economy/EndMatch", Score(0, 7)).status, hostFloods ? 200 : 409);
    devices.clear();
  }
}

}  // namespace
}  // namespace marma::testing
