#pragma once

#include <memory>
#include <optional>
#include <string>

#include "netmatch/bot/BotConfigList.h"
#include "netmatch/matchmaking/MatchLobby.h"
#include "netmatch/players/PlayerNetworkObjectBase.h"
#include "platform/scene/Node.h"
#include "rules/IMatchBehaviour.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// Reported to analytics by number.
enum class eEndMatchState { Completed, Conceded, NotCompleted };

/// The owner of the match, present in the match scene of every device. When that scene has loaded everywhere it sets
/// the match up; on the host it then drives the rules turn by turn, and has the server settle the match however it
/// ends.
class ServerMatchManager : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Raised when the match scene starts, one after the other.
  static Event<>& OnGameStarted();
  static Event<>& OnGameStarted2();
  /// Raised when the host says that the match is over.
  static Event<>& OnGameEnded();

  /// For the scene's concede control: asks the player first.
  Q_INVOKABLE void ConcedeMatch();

 private:
  using Self = ServerMatchManager;

  /// `Settling`: the end is certain and the server is being asked. Nothing can end the match a second time.
  enum class eMatchState { Initializing, Started, Settling, Ended };

  static constexpr int kTurns = 7;
  static constexpr int kTutorialTurns = 4;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

  // ServerMatchManager.cpp: set-up.
  void SceneManagerOnOnLoadComplete(const SceneLoadResult& load);
  void InitMatchConfig(const std::string& matchConfigKey);
  Task<> SetUpOnHost(SceneLoadResult load);
  Task<> ReleaseOpponent();
  void OnObjectSpawned(const SpawnInfo& spawn);
  void StartBot();
  Participants BindParticipants();
  void BuildEngine();
  void OnCreateMatch(bool isTwoPlayersConnected);
  void PrepareMatchData(bool isTwoPlayersConnected);
  void GetPlayersDetails(bool isTwoPlayersConnected);
  Task<> StartMatchModuleCall(std::string lobbyId);
  Task<> SpendTicket();

  // ServerMatchManagerRun.cpp: play and end.
  void OnReady(ClientId sender);
  Task<> GameLoop();
  void OnEndTurn(TurnState turnState, std::optional<std::string> questionId);
  void OnConcede(ClientId sender, int concededId);
  void NetworkManagerOnClientDisconnectCallback(ClientId client, const std::string& reason);
  void EndEarly(int conceder);
  Task<> StartingEndMatch(int concedeId);
  Task<> ShowResults(std::vector<EndMatchResult> results);
  void OnEndMatch(int concedeId);
  void ReportEnd(eEndMatchState how) const;
  void Fail(const std::exception& error);
  void KeepForLater(const std::exception& error);
  void Abandon(ePopupDetail popup);
  void StopWithoutResult();
  void MarkChanged() const;

  IMatchViewBehaviour* _view = nullptr;
  std::optional<MatchConfig> _matchConfig;
  eMatchType _matchType = eMatchType::Bot;
  eMatchState _eMatchState = eMatchState::Initializing;
  /// Set on the host of a tutorial match.
  std::optional<int> _tutorialIndex;
  int _playerId = 0;
  int _turnCount = kTurns;
  int _turnsBegun = 0;
  bool _isPlaying = false;
  /// On a guest: the host has ended the match, and the result is still to come.
  bool _resultIsDue = false;
  PopupHandle _concedePopupRequest;
  PopupHandle _keptPopupRequest;
  /// The lobby that the server knows the match by.
  std::string _lobbyId;

  NetworkObject _network{*this, "ServerMatchManager"};
  NetworkVariable<PlayersNetworkVariable> _players{_network, 0};
  NetworkVariable<MatchState> _matchState{_network, 1};
  ClientRpc<bool> CreateMatchClientRpc{_network, 1340580172, std::bind_front(&Self::OnCreateMatch, this)};
  ServerRpc<> StartGameServerRpc{_network, 788604093, Caller::Anyone, std::bind_front(&Self::OnReady, this)};
  ClientRpc<TurnState, std::optional<std::string>> EndTurnClientRpc{_network, 3147696223,
                                                                    std::bind_front(&Self::OnEndTurn, this)};
  ClientRpc<int> EndMatchClientRpc{_network, 342734357, std::bind_front(&Self::OnEndMatch, this)};
  ServerRpc<int> ConcedeMatchServerRpc{_network, 3017645289, Caller::Anyone, std::bind_front(&Self::OnConcede, this)};

  // Last, because each refers to what stands above it.
  PerPlayer<std::unique_ptr<PlayerNetworkObjectBase>> _participants;
  std::unique_ptr<IMatchBehaviour> _match;
  Task<> _gameLoop;
};

}  // namespace marma
