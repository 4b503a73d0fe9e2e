// The host's half of the NetworkManager.
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/net/NetworkManager.h"

namespace marma {
namespace {

constexpr Seconds kHelloTimeout = 15s;

bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// The guests follow in ascending id, which is the order of their admission. SendToAll relies on
// the host being first.
std::vector<ClientId> NetworkManager::ConnectedClientsIds() const {
  if (!IsHost()) return {};
  std::vector<ClientId> ids{kHostId};
  for (const auto& [id, member] : _guests) ids.push_back(id);
  return ids;
}

void NetworkManager::DisconnectClient(ClientId client, const std::string& reason) {
  if (!IsHost()) return;
  if (client == kHostId) return Shutdown();
  // The guest leaves the map before anything is raised, so handlers no longer find it among the
  // members, and a later Disconnect from its peer raises no second event.
  const auto guest = _guests.extract(client);
  if (guest.empty()) return;
  SendAway(guest.mapped().peer, reason);
  ClientDisconnected.Raise(client, reason);
}

void NetworkManager::LoadScene(const std::string& sceneName) {
  // One load at a time: a request made while another is under way is ignored.
  if (IsHost() && !_load) _game.Spawn(LoadEverywhere(sceneName));
}

Task<> NetworkManager::LoadEverywhere(std::string sceneName) {
  _admitting = false;
  // Set before the order goes out, so that guests who finish while the host is still loading are
  // counted.
  _load = SceneLoadResult{sceneName};
  SendToGuests(EncodeMessage(MessageKind::LoadScene, sceneName));
  co_await LoadHere(sceneName);
  // Guests may have reported already, so the host is put in front of them.
  _load->completed.insert(_load->completed.begin(), kHostId);

  // Worked out afresh from the present members on each call, so a guest who leaves is no longer
  // waited for.
  const auto stillLoading = [this] {
    auto members = ConnectedClientsIds();
    std::erase_if(members, [this](ClientId member) { return Contains(_load->completed, member); });
    return members;
  };
  // The time runs from the end of the host's own load: if that took 5 s, a guest has about 35 s
  // from the order to report.
  for (const Seconds end = Clock::Now() + kSceneLoadTimeout; !stillLoading().empty() && Clock::Now() < end;) {
    co_await NextFrame();
  }
  _load->timedOut = stillLoading();

  // Emptied before the event, so that a handler of LoadCompleted can start the next load.
  const SceneLoadResult result = *std::exchange(_load, std::nullopt);
  SendToGuests(EncodeMessage(MessageKind::LoadCompleted, sceneName, result.completed, result.timedOut));
  LoadCompleted.Raise(result);
}

void NetworkManager::SpawnObject(std::string_view type, ClientId owner) {
  if (!IsHost()) return;
  // Object ids count up from 1 and go on counting in the next game, as Start does not reset them.
  const SpawnInfo spawn{++_lastObject, std::string(type), owner};
  // The guests are told first, so that calls which a handler of ObjectSpawned makes are sent after
  // the object they are for.
  SendToGuests(EncodeMessage(MessageKind::Spawn, spawn.id, spawn.type, spawn.owner));
  ObjectSpawned.Raise(spawn);
}

void NetworkManager::HandleAsHost(const TransportEvent& event) {
  const auto guest = ClientOf(event.peer);
  switch (event.kind) {
    case TransportEventKind::Connect: _applicants.push_back(event.peer); return _game.Spawn(DropIfSilent(event.peer));

    case TransportEventKind::Data: {
      Wire wire = Wire::Reading(event.data);
      const MessageKind kind = ReadKind(wire);
      if (guest) return ReceiveFromGuest(*guest, kind, wire);
      if (kind != MessageKind::Hello) throw WireError("The sender has not been admitted.");
      return ConsiderApplicant(event.peer, std::get<0>(DecodeArguments<int>(wire.Rest())));
    }

    case TransportEventKind::Disconnect:
      // A peer that leaves before admission is only forgotten; no event is raised for it.
      std::erase(_applicants, event.peer);
      if (!guest) return;
      _guests.erase(*guest);
      ClientDisconnected.Raise(*guest, {});
      return TransportLost.Raise(event.kind);

    case TransportEventKind::TransportFailure:
      // The role stays Host, so the game goes on without a transport and Send does nothing. The
      // loss of all guests is told by one event with the host's id, and not one for each guest.
      _transport.reset();
      _applicants.clear();
      if (!std::exchange(_guests, {}).empty()) ClientDisconnected.Raise(kHostId, {});
      return TransportLost.Raise(event.kind);
  }
}

void NetworkManager::ReceiveFromGuest(ClientId guest, MessageKind kind, Wire wire) {
  switch (kind) {
    case MessageKind::Call: return ReceiveCall(guest, wire);
    case MessageKind::Synchronized:
      // Only the first report counts; a repeated one raises nothing.
      if (!std::exchange(_guests.at(guest).synchronized, true)) ClientSynchronized.Raise(guest);
      return;
    case MessageKind::SceneLoaded: {
      const auto [sceneName] = DecodeArguments<std::string>(wire.Rest());
      // A report that comes after the load has ended, names another scene or repeats itself is
      // ignored.
      if (_load && _load->sceneName == sceneName && !Contains(_load->completed, guest)) {
        _load->completed.push_back(guest);
      }
      return;
    }
    default: throw WireError("A guest may not send this.");
  }
}

void NetworkManager::ConsiderApplicant(PeerId peer, int version) {
  // Taking the peer off the list settles its case: DropIfSilent will find nothing to drop, and a
  // second Hello from a peer sent away has no effect.
  if (std::erase(_applicants, peer) == 0) return;
  if (version != kProtocolVersion) return SendAway(peer, "Kicked for running another version.");
  if (!_admitting) return SendAway(peer, "Kicked from approval");

  // The id is used up only on approval. With _lastClient at 4 the newcomer is judged as 5, and if
  // it is refused, the next one is 5 too.
  const ClientId client = _lastClient + 1;
  ConnectionApprovalResponse response;
  ConnectionApproval.Raise({client}, response);
  if (!response.approved) return SendAway(peer, response.reason);

  _lastClient = client;
  // The order matters. The guest must be in the map for the broadcast of its player object to
  // reach it, and Welcome must go before that Spawn, since an applicant rejects everything except
  // Welcome and Goodbye.
  _guests.emplace(client, Member{peer});
  Send(peer, EncodeMessage(MessageKind::Welcome, client));
  if (response.createPlayerObject) SpawnObject(kPlayerTemplate, client);
  ClientConnected.Raise(client);
}

Task<> NetworkManager::DropIfSilent(PeerId peer) {
  co_await Delay(kHelloTimeout);
  // Nothing to erase means that the peer has introduced itself or left in the meantime.
  if (std::erase(_applicants, peer) == 0) co_return;
  Log::Info("[Network] Peer {0} never introduced itself.", peer);
  SendAway(peer, "Kicked for inactivity.");
}

void NetworkManager::SendAway(PeerId peer, const std::string& reason) {
  Send(peer, EncodeMessage(MessageKind::Goodbye, reason));
  if (_transport) _transport->Disconnect(peer);
}

void NetworkManager::SendToGuests(const Bytes& message) {
  for (const auto& [id, member] : _guests) Send(member.peer, message);
}

// Empty for applicants and for peers already sent away, which is how HandleAsHost tells them from
// guests.
std::optional<ClientId> NetworkManager::ClientOf(PeerId peer) const {
  const auto guest = std::ranges::find_if(_guests, [peer](const auto& entry) { return entry.second.peer == peer; });
  return guest == _guests.end() ? std::nullopt : std::optional(guest->first);
}

}  // namespace marma
