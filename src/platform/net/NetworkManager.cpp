/*
 * Runs the part of a network game that host and guests share: starting, pumping the transport,
 * passing calls on and leaving. Each frame Pump takes events from the transport, and Handle gives
 * them to the host's or the guest's half according to the role. Outgoing messages go through Send,
 * and the transport is flushed at the frame's Cleanup. Shutdown does not destroy the transport at
 * once but moves it to a list of farewells, which is polled until its last messages are out.
 */
#include "platform/net/NetworkManager.h"

#include <algorithm>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/RelayTransport.h"
#include "platform/net/UdpTransport.h"

namespace marma {
namespace {

using RealClock = std::chrono::steady_clock;

/// A flood from a peer slows that peer down and not the frame.
constexpr int kMaxEventsPerFrame = 256;
constexpr int kMaxDirectPeers = 8;
/// How long the last messages get to arrive while the game goes on, and while the program waits to exit.
constexpr auto kFarewellTime = 10s;
constexpr auto kExitTime = 500ms;

// Checked in both directions. An incoming message that is too long is dropped by Handle; for an
// outgoing one the exception reaches whoever sends it.
void RequireSize(const Bytes& message) {
  if (message.size() > kMaxMessageSize) throw WireError("The message is too long.");
}

std::unique_ptr<Transport> ListenNear(NetworkAddress address, UdpTransport::Timeout timeout) {
  if (auto transport = UdpTransport::Listen(address, kMaxDirectPeers, timeout)) return transport;
  // Another game on this machine has the port.
  address.port = 0;
  // Port 0 lets the system pick a free port, so the host may end up on another port than the route
  // names.
  if (auto transport = UdpTransport::Listen(address, kMaxDirectPeers, timeout)) return transport;
  throw NetworkError("Cannot listen on " + address.host + ".");
}

}  // namespace

NetworkManager& NetworkManager::Get() {
  return PerRun<NetworkManager>();
}

NetworkManager::NetworkManager() {
  Runtime::Current().FrameStarted.Subscribe(*this, &NetworkManager::Pump);
  Runtime::Current().Cleanup.Subscribe(*this, [this] {
    if (_transport) _transport->Flush();
  });
}

NetworkManager::~NetworkManager() {
  Shutdown();
  // No frames run any more, so the farewells are polled here. The wait ends as soon as the list is
  // empty, and after 500 ms at the latest.
  for (const auto end = RealClock::now() + kExitTime; !_farewells.empty() && RealClock::now() < end;) {
    std::this_thread::sleep_for(1ms);
    SeeOffClosedTransports();
  }
}

bool NetworkManager::StartHost() {
  if (!Start(Role::Host)) return false;
  _localId = kHostId;
  // The host asks about itself too, but only createPlayerObject is heeded. Started comes before
  // the player object, so that its handlers are done when ObjectSpawned is raised.
  ConnectionApprovalResponse response;
  ConnectionApproval.Raise({kHostId}, response);
  Started.Raise();
  if (response.createPlayerObject) SpawnObject(kPlayerTemplate, kHostId);
  ClientConnected.Raise(kHostId);
  return true;
}

bool NetworkManager::StartClient() {
  return Start(Role::Applicant);
}

bool NetworkManager::Start(Role role) {
  if (IsListening()) return false;
  // Comes first because it may throw; the role is then still None, and another start is possible.
  _transport = OpenTransport(role);
  _role = role;
  _disconnectReason.clear();
  _startedAt = Clock::Now();
  _lastClient = kHostId;
  _admitting = true;
  return true;
}

std::unique_ptr<Transport> NetworkManager::OpenTransport(Role role) const {
  if (const auto* seat = std::get_if<RelayServerData>(&_route)) {
    return std::make_unique<RelayTransport>(*seat, _disconnectTimeout);
  }
  if (const auto* address = std::get_if<NetworkAddress>(&_route)) {
    // Only a direct address tells the roles apart: the host listens on it, a guest connects to it.
    if (role == Role::Host) return ListenNear(*address, _disconnectTimeout);
    return UdpTransport::Connect(*address, _disconnectTimeout);
  }
  return std::get<std::function<std::unique_ptr<Transport>()>>(_route)();
}

void NetworkManager::Shutdown() {
  // The state is cleared before the transport is looked at, so this also ends a host that has lost
  // its transport, and a second call does no harm.
  _role = Role::None;
  _applicants.clear();
  _guests.clear();
  _load.reset();
  // Ends the tasks spawned for this game, such as a scene load or the wait for a silent applicant,
  // before they can act on the next one.
  _game.End();
  if (!_transport) return;
  _transport->Close();
  _farewells.push_back({std::move(_transport), RealClock::now() + kFarewellTime});
  SeeOffClosedTransports();
}

void NetworkManager::Pump() {
  SeeOffClosedTransports();
  // The transport is checked on every round, since handling an event may shut the game down.
  // Events beyond the 256th wait for the next frame.
  for (int count = 0; _transport && count < kMaxEventsPerFrame; ++count) {
    const auto event = _transport->Poll();
    if (!event) break;
    // Wrapped one by one, so that a handler that throws does not cost the events behind it.
    LogErrors("A network message", [&] { Handle(*event); });
  }
}

void NetworkManager::SeeOffClosedTransports() {
  for (const Farewell& farewell : _farewells) {
    // Polling keeps a closed transport working; whatever it still receives is thrown away, so no
    // event comes from a game that was left.
    for (int count = 0; count < kMaxEventsPerFrame && farewell.transport->Poll();) ++count;
  }
  std::erase_if(_farewells, [](const Farewell& farewell) {
    return farewell.transport->IsIdle() || RealClock::now() > farewell.deadline;
  });
}

void NetworkManager::Handle(const TransportEvent& event) {
  try {
    RequireSize(event.data);
    IsHost() ? HandleAsHost(event) : HandleAsGuest(event);
  } catch (const WireError& error) {
    Log::Warning("[Network] Dropped a message: {0}", error.what());
  }
}

void NetworkManager::Send(PeerId peer, const Bytes& message) {
  RequireSize(message);
  if (_transport) _transport->Send(peer, message);
}

void NetworkManager::SendCall(const NetworkObject& object, ClientId target, CallId call, ByteView payload) {
  // A call to this device skips the wire and runs before SendCall returns.
  if (target == _localId) return object.Receive(call, _localId, payload);
  if (!IsHost()) return Send(_hostPeer, EncodeCall(object.Id(), call, payload));
  const auto guest = _guests.find(target);
  if (guest == _guests.end()) return Log::Debug("[Network] Client {0} does not observe the object.", target);
  Send(guest->second.peer, EncodeCall(object.Id(), call, payload));
}

void NetworkManager::ReceiveCall(ClientId sender, Wire wire) {
  ObjectId id = 0;
  CallId call = 0;
  wire(id, call);
  // An object whose holder has ended counts as absent, even while it is still listed. The sender
  // is known from the connection and is not read from the message.
  const auto object = std::ranges::find_if(
      _objects, [id](const NetworkObject* known) { return known->Id() == id && known->_holder.IsAlive(); });
  if (object == _objects.end()) throw WireError(fmt::format("There is no object {0}.", id));
  (*object)->Receive(call, sender, wire.Rest());
}

Task<> NetworkManager::LoadHere(std::string sceneName) {
  // A copy, since the scene that opens may well set another loader.
  const SceneLoader loader = _sceneLoader;
  if (!loader) throw NetworkError("Nobody has said how to load a scene.");
  co_await loader(std::move(sceneName));
}

}  // namespace marma
