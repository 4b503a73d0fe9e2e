#pragma once

#include <functional>
#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/services/LobbyRecords.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

struct LobbyError : ServiceError {
  using ServiceError::ServiceError;
  LobbyError(LobbyReason reason, const std::string& message) : ServiceError(static_cast<int>(reason), message) {}

  /// `code` in the lobby's terms: no connection is `NetworkError`, the rate limit `RateLimited`, and so on.
  LobbyReason Reason() const;
};

/// What has happened to a lobby since the last notice.
struct LobbyChanges {
  /// The lobby as it now stands; none when it was deleted or expired, or this player was removed from it.
  std::optional<Lobby> lobby;
  /// A notice may still come for a lobby that the player has just left for another.
  std::string lobbyId;
  bool dataChanged = false;

  bool LobbyDeleted() const { return !lobby; }
  /// Brings a copy of this lobby up to date. A newer copy, or another lobby, stays as it is.
  void ApplyTo(Lobby& copy) const;
};

/// The lobby service, for the signed-in player. Every failure is a `LobbyError`.
class LobbyClient {
 public:
  using ChangeHandler = std::function<void(const LobbyChanges&)>;

  explicit LobbyClient(ServiceConnection& connection) : _connection(connection) {}

  Task<Lobby> Create(CreateLobbyRequest request);
  Task<Lobby> QuickJoin(QuickJoinRequest request);
  Task<Lobby> JoinByCode(JoinByCodeRequest request);
  Task<Lobby> Get(std::string lobbyId);
  Task<Lobby> Update(std::string lobbyId, LobbyUpdate update);
  Task<> Delete(std::string lobbyId);
  /// A guest may remove itself, and the host anyone.
  Task<> RemovePlayer(std::string lobbyId, std::string playerId);
  /// Keeps the host's lobby from expiring.
  Task<> SendHeartbeat(std::string lobbyId);

  /// Calls `handler` between frames with each change, until the lobby is gone for this player or `owner` ends.
  /// A guest's subscription is also its sign of life: without one it is dropped from the lobby after half a minute.
  Task<> Subscribe(const Lifetime& owner, std::string lobbyId, ChangeHandler handler);

  /// Delivers every change made so far, without waiting for the next look.
  Task<> DeliverChanges();

 private:
  struct Watch;

  Task<> KeepWatching(std::shared_ptr<Watch> watch);
  Task<> Look(std::shared_ptr<Watch> watch);
  Task<> Start(std::shared_ptr<Watch> watch);
  bool IsWanted(const Watch& watch) const;

  ServiceConnection& _connection;
  std::map<std::string, std::shared_ptr<Watch>> _watches;
  Lifetime _lifetime;
};

}  // namespace marma
