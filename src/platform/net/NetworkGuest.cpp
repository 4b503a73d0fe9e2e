// A guest's half of the NetworkManager.
#include "platform/net/NetworkManager.h"

namespace marma {

void NetworkManager::HandleAsGuest(const TransportEvent& event) {
  switch (event.kind) {
    case TransportEventKind::Connect:
      _hostPeer = event.peer;
      return Send(_hostPeer, EncodeMessage(MessageKind::Hello, kProtocolVersion));
    case TransportEventKind::Data: {
      Wire wire = Wire::Reading(event.data);
      const MessageKind kind = ReadKind(wire);
      return ReceiveFromHost(kind, wire);
    }
    // A broken connection brings no Goodbye, so the reason is filled in before the shared path
    // reports it.
    case TransportEventKind::TransportFailure: _disconnectReason = kConnectionLost; [[fallthrough]];
    case TransportEventKind::Disconnect: return LoseHost(event.kind);
  }
}

void NetworkManager::ReceiveFromHost(MessageKind kind, Wire wire) {
  // Handled ahead of the role check, because an applicant can be refused just as a guest can be
  // dismissed.
  if (kind == MessageKind::Goodbye) {
    std::tie(_disconnectReason) = DecodeArguments<std::string>(wire.Rest());
    return LoseHost(TransportEventKind::Disconnect);
  }
  if (_role == Role::Applicant) {
    const auto [client] = DecodeArguments<ClientId>(wire.Rest());
    // Guest ids lie above the host's. Anything but a proper Welcome is dropped in Handle, and the
    // role stays Applicant.
    if (kind != MessageKind::Welcome || client <= kHostId) throw WireError("The host has not admitted this device.");
    // Role and id are set before Started, whose handlers may ask for them or send calls at once.
    _role = Role::Guest;
    _localId = client;
    Send(_hostPeer, EncodeMessage(MessageKind::Synchronized));
    return Started.Raise();
  }

  switch (kind) {
    case MessageKind::Call: return ReceiveCall(kHostId, wire);
    case MessageKind::LoadScene:
      return _game.Spawn(LoadAndReport(std::get<0>(DecodeArguments<std::string>(wire.Rest()))));
    case MessageKind::LoadCompleted: {
      const auto [scene, completed, timedOut] =
          DecodeArguments<std::string, std::vector<ClientId>, std::vector<ClientId>>(wire.Rest());
      return LoadCompleted.Raise({scene, completed, timedOut});
    }
    case MessageKind::Spawn: {
      const auto [id, type, owner] = DecodeArguments<ObjectId, std::string, ClientId>(wire.Rest());
      return ObjectSpawned.Raise({id, type, owner});
    }
    default: throw WireError("A host may not send this.");
  }
}

// If the loader throws, no SceneLoaded goes out, and the host will count this guest as timed out.
Task<> NetworkManager::LoadAndReport(std::string sceneName) {
  co_await LoadHere(sceneName);
  Send(_hostPeer, EncodeMessage(MessageKind::SceneLoaded, sceneName));
}

void NetworkManager::LoseHost(TransportEventKind how) {
  // A handler below may shut this game down and start another. The token belongs to the old game,
  // so the exit step then leaves the new one running.
  const LifeToken game = _game.Watch();
  const ScopeExit leave([&] {
    if (game.IsAlive()) Shutdown();
  });
  // The reason is passed as a copy because a new Start clears _disconnectReason. A refused
  // applicant was never a member, so it gets only TransportLost.
  if (IsConnectedClient()) ClientDisconnected.Raise(_localId, std::string(_disconnectReason));
  TransportLost.Raise(how);
}

}  // namespace marma
