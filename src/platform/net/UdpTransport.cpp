#include "platform/net/UdpTransport.h"

#include <enet/enet.h>

#include <algorithm>
#include <utility>

namespace marma {
namespace {

constexpr int kChannels = 1;
/// Room for the relay's few bytes around a message.
constexpr std::size_t kMaxPacketSize = kMaxMessageSize + 64;
/// What a queued packet costs beyond its bytes, so that a flood of tiny ones counts too.
constexpr std::size_t kPacketOverhead = 128;
/// What the socket may hold for a listener that the library has not read yet, for each peer it can have: room for a
/// busy machine to keep the thread from reading for a moment without losing what comes meanwhile, which each sender
/// would send again. The system may give less (Linux: `net.core.rmem_max`).
constexpr int kReceiveBufferPerPeer = 1024;
/// ENet's own guess of half a second makes a lost handshake slow to repeat.
constexpr enet_uint32 kFirstRoundTripMs = 100;

std::optional<ENetAddress> Resolve(const NetworkAddress& address) {
  ENetAddress resolved{.port = address.port};
  if (enet_address_set_host(&resolved, address.host.c_str()) != 0) return std::nullopt;
  return resolved;
}

ENetHost* CreateHost(const ENetAddress* address, int maxPeers) {
  static const bool initialized = enet_initialize() == 0;
  return initialized ? enet_host_create(address, maxPeers, kChannels, 0, 0) : nullptr;
}

}  // namespace

std::unique_ptr<UdpTransport> UdpTransport::Listen(const NetworkAddress& address, int maxPeers, Timeout timeout) {
  const auto local = Resolve(address);
  ENetHost* host = local ? CreateHost(&*local, maxPeers) : nullptr;
  if (host && maxPeers * kReceiveBufferPerPeer > ENET_HOST_RECEIVE_BUFFER_SIZE) {
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, maxPeers * kReceiveBufferPerPeer);
  }
  return std::unique_ptr<UdpTransport>(host ? new UdpTransport(*host, timeout) : nullptr);
}

std::unique_ptr<UdpTransport> UdpTransport::Connect(const NetworkAddress& address, Timeout timeout) {
  const auto remote = Resolve(address);
  ENetHost* host = remote ? CreateHost(nullptr, 1) : nullptr;
  if (!host) throw NetworkError("Cannot open a connection to " + address.host + ".");
  std::unique_ptr<UdpTransport> transport(new UdpTransport(*host, timeout));
  ENetPeer* peer = enet_host_connect(host, &*remote, kChannels, 0);
  if (!peer) throw std::bad_alloc();
  transport->Adopt(*peer);
  return transport;
}

UdpTransport::UdpTransport(ENetHost& host, Timeout timeout) : _host(&host), _timeout(timeout), _slots(host.peerCount) {
  host.maximumPacketSize = kMaxPacketSize;
  host.maximumWaitingData = kMaxQueuedBytes;
}

UdpTransport::~UdpTransport() {
  for (ENetPeer& peer : std::span(_host->peers, _host->peerCount)) enet_peer_disconnect_now(&peer, 0);
  enet_host_destroy(_host);
}

std::uint16_t UdpTransport::Port() const {
  return _host->address.port;
}

int UdpTransport::Socket() const {
  return _host->socket;
}

void UdpTransport::LimitPeersPerAddress(int limit) {
  _host->duplicatePeers = limit > 0 ? static_cast<std::size_t>(limit) : std::size_t{ENET_PROTOCOL_MAXIMUM_PEER_ID};
}

std::optional<TransportEvent> UdpTransport::Wait(Timeout limit) {
  if (!_overflowed.empty()) {
    const PeerId peer = _overflowed.front();
    _overflowed.pop_front();
    return TransportEvent{TransportEventKind::Disconnect, peer};
  }
  ENetEvent event;
  if (enet_host_service(_host, &event, limit.count()) <= 0) return std::nullopt;
  return Take(event);
}

std::vector<TransportEvent> UdpTransport::WaitAll(Timeout limit) {
  std::vector<TransportEvent> events;
  for (const PeerId peer : std::exchange(_overflowed, {})) events.push_back({TransportEventKind::Disconnect, peer});
  // Only the socket is waited on: the library's own wait goes over every peer both before it sleeps and when it wakes.
  if (events.empty() && enet_list_empty(&_host->dispatchQueue)) {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(_host->socket, &condition, limit.count());
  }
  // Once through the library's clocks and the socket, whether or not anything came, and then what that has read.
  ENetEvent event;
  for (int found = enet_host_service(_host, &event, 0); found > 0; found = enet_host_check_events(_host, &event)) {
    if (auto taken = Take(event)) events.push_back(std::move(*taken));
  }
  return events;
}

std::optional<TransportEvent> UdpTransport::Take(const ENetEvent& event) {
  using enum TransportEventKind;
  const Slot& slot = SlotOf(*event.peer);
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    if (_closed) {
      enet_peer_disconnect_now(event.peer, 0);
      return std::nullopt;
    }
    if (!slot.id) Adopt(*event.peer);
    return TransportEvent{Connect, slot.id};
  }

  TransportEvent result{Data, slot.id};
  if (event.type == ENET_EVENT_TYPE_RECEIVE) {
    result.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
  } else {
    result.kind = Disconnect;
    Release(slot.id);
  }
  return result.peer ? std::optional(std::move(result)) : std::nullopt;
}

void UdpTransport::Send(PeerId peer, ByteView message) {
  const auto found = _peers.find(peer);
  if (found == _peers.end()) return;
  std::size_t& queued = SlotOf(*found->second).unacknowledgedBytes;
  if (queued > kMaxQueuedBytes) {
    enet_peer_disconnect_now(Release(peer), 0);
    _overflowed.push_back(peer);
    return;
  }

  ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
  if (!packet) throw std::bad_alloc();
  queued += packet->dataLength + kPacketOverhead;
  packet->userData = &queued;
  packet->freeCallback = [](ENetPacket* done) {
    *static_cast<std::size_t*>(done->userData) -= done->dataLength + kPacketOverhead;
  };
  if (enet_peer_send(found->second, 0, packet) != 0) enet_packet_destroy(packet);
}

std::size_t UdpTransport::Waiting(PeerId peer) const {
  const auto found = _peers.find(peer);
  return found == _peers.end() ? 0 : _slots[found->second - _host->peers].unacknowledgedBytes;
}

void UdpTransport::Flush() {
  enet_host_flush(_host);
  for (const auto& [peer, connection] : std::exchange(_dropped, {})) {
    // Unless it has hung up meanwhile, and its slot gone to another.
    if (peer->state != ENET_PEER_STATE_DISCONNECTED && peer->connectID == connection) enet_peer_reset(peer);
  }
}

void UdpTransport::Disconnect(PeerId peer) {
  if (ENetPeer* leaving = Release(peer)) enet_peer_disconnect_later(leaving, 0);
}

void UdpTransport::Drop(PeerId peer) {
  ENetPeer* leaving = Release(peer);
  if (!leaving) return;
  // Told by the next `Flush`, and forgotten right after: the library's own way to hang up at once sends on every
  // peer each time.
  enet_peer_disconnect(leaving, 0);
  _dropped.emplace_back(leaving, leaving->connectID);
}

void UdpTransport::DropHalfOpen(std::chrono::steady_clock::duration longest, std::size_t keepFree) {
  const auto now = std::chrono::steady_clock::now();
  std::size_t free = 0;
  std::vector<std::pair<std::chrono::steady_clock::time_point, ENetPeer*>> halfOpen;
  for (ENetPeer& peer : std::span(_host->peers, _host->peerCount)) {
    free += peer.state == ENET_PEER_STATE_DISCONNECTED;
    if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
    Slot& slot = SlotOf(peer);
    if (slot.halfOpen != peer.connectID || slot.halfOpenSince == std::chrono::steady_clock::time_point{}) {
      slot.halfOpen = peer.connectID;
      slot.halfOpenSince = now;
    }
    halfOpen.emplace_back(slot.halfOpenSince, &peer);
  }
  // The oldest first; the newest `keepFree` stay for their time, as a device that comes now would be among them.
  std::ranges::sort(halfOpen);
  const std::size_t crowding = halfOpen.size() > keepFree ? halfOpen.size() - keepFree : 0;
  for (std::size_t i = 0; i < halfOpen.size(); ++i) {
    const auto& [since, peer] = halfOpen[i];
    if (since > now - longest && (free >= keepFree || i >= crowding)) break;
    // It has never been told of, so it is forgotten without a word.
    SlotOf(*peer).halfOpenSince = {};
    enet_peer_reset(peer);
    ++free;
  }
}

void UdpTransport::Close() {
  _closed = true;
  while (!_peers.empty()) Disconnect(_peers.begin()->first);
  Flush();
}

bool UdpTransport::IsIdle() const {
  return std::ranges::all_of(std::span(_host->peers, _host->peerCount),
                             [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; });
}

void UdpTransport::Adopt(ENetPeer& peer) {
  enet_peer_timeout(&peer, 0, _timeout.count(), _timeout.count());
  peer.roundTripTime = std::min(peer.roundTripTime, kFirstRoundTripMs);
  SlotOf(peer).id = ++_lastPeer;
  _peers[_lastPeer] = &peer;
}

UdpTransport::Slot& UdpTransport::SlotOf(const ENetPeer& peer) {
  return _slots[&peer - _host->peers];
}

ENetPeer* UdpTransport::Release(PeerId peer) {
  const auto entry = _peers.extract(peer);
  if (entry.empty()) return nullptr;
  SlotOf(*entry.mapped()).id = 0;
  return entry.mapped();
}

}  // namespace marma
