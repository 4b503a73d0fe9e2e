#pragma once

#include <string>

#include "economy/play/MatchStarter.h"
#include "netmatch/matchmaking/MatchLobby.h"
#include "platform/net/Rpc.h"
#include "platform/services/LobbyRecords.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// Turns a wish to play into a network game: with a stranger, with a friend, or failing those with the bot. Every road
/// ends with the match scene loading on all devices, where the match owner reads what was written into the lobby.
class Matchmaking : public MatchStarter {
  Q_OBJECT
  QML_ELEMENT
  /// How many seconds the creator of a lobby waits for an opponent.
  TUNING(int, searchingTimeOut, 10)

 public:
  /// Raised on the host just before the scene of a two-player match loads.
  static Event<>& MatchStartingOnServer();
  /// Raised on a private match's host when it can no longer host the lobby whose code it shows; the popup says so.
  static Event<>& CustomMatchLost();

  bool IsMatchMaking() const override { return _isMatchMaking; }
  /// Ignored during a search or a network game.
  void StartMatchMaking(const std::string& matchConfigKey, int deckIndex) override;

  // A failure of either shows its popup, and is then passed on.
  /// Hosts a private match, and gives the code for the friend.
  Task<std::string> CreateCustomMatch(std::string matchConfigKey, int deckIndex);
  /// False when no lobby has that code. After too many codes, fails with a `LobbyError` of `RateLimited`, and no popup.
  Task<bool> JoinCustomMatch(std::string lobbyCode, int deckIndex);
  /// Gives up hosting. A guest's match is already starting, and goes on.
  void ExitConnection();

 private:
  static constexpr int kPlayersInLobby = 2;
  static constexpr Seconds kStepTimeOut = 15s;

  static LobbyData PlayerData(int deckIndex, LobbyVisibility visibility = LobbyVisibility::Member);
  static LobbyData MatchData(eMatchType type, const std::string& matchConfigKey);
  static Task<bool> WaitForConditionWithTimeoutAsync(std::function<bool()> condition, Seconds limit);

  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;

  // Matchmaking.cpp: the network game.
  Task<> StartHostAsync();
  Task<> StartClientAsync();
  Task<> AwaitConnection();
  Task<> StartGame(bool isCustom);
  void Approve(const ConnectionApprovalRequest& request, ConnectionApprovalResponse& response);
  void OnTransportLost(TransportEventKind kind);
  Task<> HandleMatchmakingExceptions(ePopupDetail popup);

  // MatchmakingSearch.cpp
  Task<> OnMatchMakingStarted(std::string matchConfigKey, int deckIndex);
  Task<> StartTutorial(std::string matchConfigKey);
  Task<> SearchOnline(std::string matchConfigKey, int deckIndex);
  Task<bool> QuickJoinLobby(std::string matchConfigKey, int deckIndex);
  Task<bool> WaitForRelayCodeOrTimeOut();
  Task<> CreateLobby(eMatchType type, std::string matchConfigKey, int deckIndex);
  Task<bool> WaitForAnotherPlayerOrTimeOut();
  Task<bool> WaitForPlayerConnection();
  Task<> StartBot(bool updatePlayerData);

  // MatchmakingPrivate.cpp
  void FailCustomMatch(const std::exception& error);
  void OnStartRequested(ClientId sender, bool isCustom);
  /// Waits in the same lobby at a new relay seat, so that the code passed on stays good.
  Task<> BookSeatAgain();

  bool _isMatchMaking = false;
  bool _isCustomMatch = false;
  /// A private match's guest has asked its host to start.
  bool _awaitingHost = false;
  bool _gameStarting = false;
  /// The host's transport has just failed with guests in its game.
  bool _cutOffFromGuests = false;
  int _playerCountLimit = kPlayersInLobby;
  int _playerSyncedCount = 0;
  Task<> _privateStart;
  Task<> _rebooking;

  NetworkObject _network{*this, "Matchmaking"};
  ServerRpc<bool> StartGameServerRpc{_network, 1061359115, Caller::Anyone,
                                     std::bind_front(&Matchmaking::OnStartRequested, this)};
};

}  // namespace marma
