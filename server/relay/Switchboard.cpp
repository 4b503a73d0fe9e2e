#include "server/relay/Switchboard.h"

#include "platform/core/Log.h"
#include "server/store/Allocations.h"
#include "server/store/Crypto.h"

namespace marma::server {
namespace {

/// The most one socket tells apart: two devices for each of some 2,000 matches at once. The relay's switchboards share
/// them out, for each time the network library reads or sends it goes over every one of its socket's.
constexpr int kMaxDevices = 4095;
constexpr auto kPatience = 10ms;
/// A device shows its key as soon as it has a connection, so one that has not after this long never will.
constexpr auto kTimeToShowKey = 2s;
/// The share of the seats that is kept free for those who come with a key: when a newcomer leaves fewer, the device
/// that has waited longest without showing one is sent away.
constexpr std::size_t kFreeSeatsShare = 8;
constexpr int kSweepsPerIdleLimit = 6;
constexpr std::size_t kMaxCredentialsSize = 512;

bool IsHexadecimal(std::string_view text) {
  return text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

Switchboard::Switchboard(Database& database, const RelayOptions& board)
    : _database(database),
      _idleLimit(board.idleLimit),
      _seats((kMaxDevices + board.switchboards - 1) / board.switchboards),
      _udp(UdpTransport::Listen({board.listen.host, board.listen.port}, static_cast<int>(_seats),
                                board.disconnectTimeout)) {
  if (!_udp) throw NetworkError("cannot relay on " + board.listen.ToString());
  _udp->LimitPeersPerAddress(board.devicesPerAddress);
  _announced = board.announced.value_or(Endpoint{board.listen.host, Port()});
  _heardWriter = std::jthread(std::bind_front(&Switchboard::NoteHeard, this));
}

void Switchboard::Work() {
  std::vector<TransportEvent> events;
  LogErrors("The relay", [&] { events = _udp->WaitAll(kPatience); });
  // One that goes wrong is no reason to drop the others.
  for (const TransportEvent& event : events) LogErrors("The relay", [&] { Handle(event); });
  LogErrors("The relay", [this] {
    SendAwayEnded();
    _udp->DropHalfOpen(kTimeToShowKey, _seats / kFreeSeatsShare);
    SendAwayThoseWithoutKeys(std::chrono::steady_clock::now() - kTimeToShowKey);
    if (RealTime() - _sweptAt > _idleLimit / kSweepsPerIdleLimit) Sweep();
    _udp->Flush();
  });
}

void Switchboard::End(std::vector<std::string> allocationIds) {
  if (allocationIds.empty()) return;
  const std::scoped_lock lock(_endedMutex);
  std::ranges::move(allocationIds, std::back_inserter(_ended));
}

void Switchboard::SendAwayEnded() {
  std::vector<std::string> ended;
  {
    const std::scoped_lock lock(_endedMutex);
    ended.swap(_ended);
  }
  for (const std::string& id : ended) {
    const auto found = _games.find(id);
    if (found == _games.end()) continue;
    const Game& game = found->second;
    // The host's going takes the guest with it.
    Remove(game.host ? game.host : game.guest);
  }
}

void Switchboard::Handle(const TransportEvent& event) {
  if (event.kind == TransportEventKind::Connect) {
    _devices[event.peer].arrivedAt = RealTime();
    _keyless.emplace(event.peer, std::chrono::steady_clock::now());
    while (_devices.size() > _seats - _seats / kFreeSeatsShare && _keyless.size() > 1) {
      SendAway(_keyless.begin()->first);
    }
    return;
  }
  // What came in one batch after the device was sent away.
  if (!_devices.contains(event.peer)) return;
  if (event.kind != TransportEventKind::Data) return Remove(event.peer);

  try {
    const auto packet = RelayPacket::Decode(event.data);
    const std::string& allocationId = _devices.at(event.peer).allocationId;
    if (!allocationId.empty()) return Pass(event.peer, _games.at(allocationId), packet);
    if (packet.kind != RelayPacketKind::Bind) throw WireError("A device must show its key first.");
    Seat(event.peer, packet.body);
  } catch (const WireError&) {
    Remove(event.peer);
  }
}

void Switchboard::Seat(PeerId device, ByteView credentials) {
  if (credentials.size() > kMaxCredentialsSize) return Remove(device);
  std::string id, key;
  std::tie(id, key) = DecodeArguments<std::string, std::string>(credentials);
  if (!IsHexadecimal(id)) return Remove(device);

  Game game = _games.contains(id) ? _games.at(id) : Game{};
  PeerId* seat = nullptr;
  Record(id, [&](Transaction& db) {
    seat = nullptr;
    const auto allocation = allocations::Find(db, id, RealTime() - _idleLimit);
    // One booked at another switchboard is met there, and unknown here.
    if (!allocation || allocation->relay != _announced) return;
    if (!game.host && SameText(Hash(key), allocation->hostKeyHash)) {
      allocations::NoteHeard(db, id, RealTime());
      seat = &game.host;
    } else if (!game.guest && SameText(Hash(key), allocation->guestKeyHash)) {
      allocations::SetGuestSeated(db, id, true);
      seat = &game.guest;
    }
  });
  if (!seat) return Remove(device);

  *seat = device;
  _keyless.erase(device);
  if (!game.IsPaired()) game.aloneSince = RealTime();
  _games[id] = game;
  _devices.at(device).allocationId = id;
  if (!game.IsPaired()) return;
  Tell(game.host, RelayPacketKind::PeerJoined, game);
  Tell(game.guest, RelayPacketKind::PeerJoined, game);
}

void Switchboard::Pass(PeerId sender, const Game& game, const RelayPacket& packet) {
  if (!game.IsPaired() || packet.pairing != game.Pairing()) return;
  if (packet.kind == RelayPacketKind::Data) {
    const PeerId receiver = sender == game.host ? game.guest : game.host;
    // What one device sends never costs the other its seat: one that has more waiting for its peer than half of what
    // may wait is the one that leaves. A whole match, each message counted with what it costs, comes to less than a
    // sixth of that, so neither can a peer that is slow to take have an honest sender sent away.
    if (_udp->Waiting(receiver) > UdpTransport::kMaxQueuedBytes / 2) return Remove(sender);
    _udp->Send(receiver, packet.Encode());
  } else if (packet.kind == RelayPacketKind::PeerLeft && sender == game.host) {
    Tell(game.guest, RelayPacketKind::PeerLeft, game);
    Remove(game.guest);
  }
}

void Switchboard::SendAwayThoseWithoutKeys(std::chrono::steady_clock::time_point arrivedBefore) {
  while (!_keyless.empty() && _keyless.begin()->second < arrivedBefore) SendAway(_keyless.begin()->first);
}

void Switchboard::SendAway(PeerId keyless) {
  // Without waiting to hear that it has gone: one that does not listen would keep its seat meanwhile.
  _udp->Drop(keyless);
  _keyless.erase(keyless);
  _devices.erase(keyless);
}

void Switchboard::Remove(PeerId device) {
  _udp->Disconnect(device);
  _keyless.erase(device);
  const auto removed = _devices.extract(device);
  if (removed.empty()) return;
  const std::string& id = removed.mapped().allocationId;
  const auto found = _games.find(id);
  if (found == _games.end()) return;

  const Game game = found->second;
  found->second.guest = 0;
  found->second.aloneSince = RealTime();
  if (device == game.host || !game.host) _games.erase(found);

  // Written before the other is told, so that a guest who comes to settle the match is believed.
  if (device == game.host) {
    Record(id, [&](Transaction& db) { allocations::Close(db, id); });
    Tell(game.guest, RelayPacketKind::PeerLeft, game);
    Remove(game.guest);
  } else {
    Record(id, [&](Transaction& db) { allocations::FreeGuestSeat(db, id); });
    Tell(game.host, RelayPacketKind::PeerLeft, game);
  }
}

void Switchboard::Tell(PeerId device, RelayPacketKind kind, const Game& game) {
  _udp->Send(device, RelayPacket{kind, game.Pairing()}.Encode());
}

void Switchboard::Sweep() {
  _sweptAt = RealTime();
  // A guest whose host does not come lapses, and so does a host whom no guest joins.
  std::vector<PeerId> idle;
  for (const auto& [peer, device] : _devices) {
    // Those without a key have gone already.
    if (device.allocationId.empty() || _games.at(device.allocationId).host) continue;
    if (_sweptAt - device.arrivedAt > _idleLimit) idle.push_back(peer);
  }
  for (const auto& [id, game] : _games) {
    if (game.host && !game.guest && _sweptAt - game.aloneSince > _idleLimit) idle.push_back(game.host);
  }
  for (const PeerId peer : idle) Remove(peer);

  Heard heard{.at = _sweptAt};
  for (const auto& [id, game] : _games) {
    if (game.host) heard.ids.push_back(id);
  }
  if (heard.ids.empty()) return;
  // A sweep that the writer has not caught up with is overtaken by this one.
  const std::scoped_lock lock(_heardMutex);
  _heard = std::move(heard);
  _heardChanged.notify_one();
}

void Switchboard::NoteHeard(std::stop_token stop) {
  for (;;) {
    std::unique_lock lock(_heardMutex);
    if (!_heardChanged.wait(lock, stop, [this] { return _heard.has_value(); })) return;
    const Heard heard = *std::exchange(_heard, std::nullopt);
    lock.unlock();
    LogErrors("Recording that the relay's games are alive", [&] {
      // A host who has booked another game, through any server, has left this one.
      std::vector<std::string> ended;
      _database.Write([&](Transaction& db) {
        ended.clear();
        for (const std::string& id : heard.ids) {
          allocations::NoteHeard(db, id, heard.at);
          if (allocations::IsClosed(db, id)) ended.push_back(id);
        }
      });
      End(std::move(ended));
    });
  }
}

/// A database that is down must not keep anybody from hearing that the other has left.
void Switchboard::Record(const std::string& allocationId, const Database::Work& change) {
  LogErrors("Recording a relay allocation", [&] {
    _database.Write([&](Transaction& db) {
      db.Lock("allocation", allocationId);
      change(db);
    });
  });
}

}  // namespace marma::server
