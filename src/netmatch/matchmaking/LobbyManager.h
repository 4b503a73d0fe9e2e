#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Task.h"
#include "platform/services/LobbyClient.h"

namespace marma {

/// Holds the one lobby that this device has created or joined, and keeps its copy current. It outlives the home scene,
/// because the match owner reads the lobby too.
class LobbyManager : public Lifetime {
 public:
  /// Replaces the current manager, whose lobby is left.
  static LobbyManager& CreateInstance();
  static LobbyManager& Instance();

  const std::optional<marma::Lobby>& Lobby() const { return _lobby; }
  /// A value of the held lobby's data.
  std::optional<std::string> Value(const std::string& key) const;

  // Each of these three first leaves the lobby that is held.
  /// False when the service declines for an everyday reason.
  Task<bool> CreateLobby(int maxPlayers, bool isPrivate, LobbyData data, LobbyData playerData);
  /// False when nobody waits for a match of that configuration, or the service declines for another everyday reason.
  Task<bool> QuickJoinLobby(std::string matchConfigKey, LobbyData playerData);
  /// Every everyday refusal is reported as `InvalidJoinCode`, but for the rate limit's, `RateLimited`.
  Task<> JoinLobbyByCode(std::string lobbyCode, LobbyData playerData);

  /// The host's leaving deletes the lobby. Never fails.
  Task<> LeaveLobby();
  /// Starts to leave, without waiting for the service.
  void OnApplicationQuit();
  Task<> KickOtherPlayer();
  /// With `isBot` the match type becomes Bot.
  Task<> LockLobby(bool isBot);
  Task<> UpdateLobbyData(std::map<std::string, std::string> values);
  /// Has the server write each player's match data into the lobby.
  Task<> UpdateLobbyPlayerData();

  static LobbyData SerializeLobbyData(const std::map<std::string, std::string>& values);

 private:
  /// Follows the held lobby, which this device has just entered.
  Task<> FollowLobby();
  Task<> SubscribeToLobbyEvent(std::string lobbyId);
  void OnLobbyChanged(const LobbyChanges& changes);
  Task<> HeartbeatLobby(std::string lobbyId, std::chrono::milliseconds wait);
  void Update(marma::Lobby lobby);
  std::optional<marma::Lobby> Release();
  const marma::Lobby& Held() const;

  std::optional<marma::Lobby> _lobby;
  /// The subscription and the heartbeat of the held lobby.
  Lifetime _membership;
};

}  // namespace marma
