// Playing a match, and every way in which it ends.
#include "economy/MatchSettlement.h"
#include "foundation/GameServicesManager.h"
#include "netmatch/MatchOutcome.h"
#include "netmatch/ServerMatchManager.h"
#include "netmatch/players/PlayerNetworkObject.h"
#include "netmatch/players/RangeChecks.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "shell/SceneTransitionManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

/// Any text will do: it keeps the guest from taking the host's leaving for a walkover.
constexpr auto kAbandoned = "The match could not go on.";
constexpr std::size_t kMaxQuestionIdSize = 128;
constexpr auto kKeptMessage = "السيرفر مش بيرد دلوقتي.\nنتيجتك محفوظة عندك،\nوهنسجّلها أول ما يرجع.";
constexpr auto kKeptButton = "ارجع للرئيسية";

MainPopupInvoker& Popups() {
  return PopupManager::Instance().MainPopupInvoker();
}

}  // namespace

void ServerMatchManager::OnReady(ClientId) {
  if (_eMatchState != eMatchState::Started || std::exchange(_isPlaying, true)) return;
  _gameLoop = GameLoop();
}

Task<> ServerMatchManager::GameLoop() {
  try {
    co_await _match->StartMatch();
    MarkChanged();
    const auto& questionIds = _matchState->lastQuestionsIds;
    for (int turn = 0; turn < _turnCount; ++turn) {
      const std::size_t askedBefore = questionIds.size();
      ++_turnsBegun;
      co_await _match->StartTurn();
      co_await _match->PreQuestionEffectPhase();
      co_await _match->QuestionPhase();
      co_await _match->PostQuestionEffectPhase();
      co_await _match->EndTurn();
      EndTurnClientRpc(_matchState->turnStates.at(turn),
                       questionIds.size() > askedBefore ? std::optional(questionIds.back()) : std::nullopt);
      MarkChanged();
    }
  } catch (const std::exception& error) {
    co_return Fail(error);
  }
  Spawn(StartingEndMatch(kNone));
}

/// The guest keeps its own record, to settle the match from if the host goes.
void ServerMatchManager::OnEndTurn(TurnState turnState, std::optional<std::string> questionId) {
  if (NetworkManager::Get().IsHost()) return;
  RequireValid(_eMatchState == eMatchState::Started && _turnsBegun < _turnCount, "No turn is being played.");
  RequireValid(!questionId || questionId->size() <= kMaxQuestionIdSize, "The question's id is too long.");
  RangeChecks::Record(turnState);
  ++_turnsBegun;
  _matchState->turnStates.push_back(std::move(turnState));
  if (questionId) _matchState->lastQuestionsIds.push_back(std::move(*questionId));
}

void ServerMatchManager::ConcedeMatch() {
  const ClientId clientId = NetworkManager::Get().LocalClientId();
  Log::Info("[ServerMatchManager] ConcedeMatch {0}", clientId);
  const PopupAction concede = WhileAlive(*this, [this, clientId] { ConcedeMatchServerRpc(clientId); });
  PopupManager::Instance().EnqueueRequest(ePopupDetail::ConcedeWarning, _concedePopupRequest, {PopupAction{}, concede});
}

void ServerMatchManager::OnConcede(ClientId sender, int concededId) {
  if (concededId == sender && _eMatchState == eMatchState::Started) EndEarly(PlayerIndexOf(sender));
}

void ServerMatchManager::NetworkManagerOnClientDisconnectCallback(ClientId client, const std::string& reason) {
  const auto& network = NetworkManager::Get();
  Log::Info("[ServerMatchManager] disconnect {0} {1} {2}", client, reason, network.IsConnectedClient());
  const bool resultIsLost = _resultIsDue && !_participants[_playerId]->HasMatchResults();
  if (_eMatchState == eMatchState::Initializing || resultIsLost) return Abandon(ePopupDetail::PlayerDisconnected);
  if (_eMatchState != eMatchState::Started) return;

  if (!network.IsHost() && !reason.empty()) return Abandon(ePopupDetail::PlayerDisconnected);
  // A host that goes once every turn has come, as while the server is slow to settle, concedes nothing: the score
  // stands, and whichever device the server hears first settles the match as played.
  if (!network.IsHost()) return EndEarly(_turnsBegun == _turnCount ? kNone : 0);
  if (reason.find("Kick") != std::string::npos) return;
  if (client != kHostId) Popups().OpponentDisconnectedPopup();
  EndEarly(PlayerIndexOf(client));
}

void ServerMatchManager::EndEarly(int conceder) {
  _gameLoop.Cancel();
  Spawn(StartingEndMatch(conceder));
}

Task<> ServerMatchManager::StartingEndMatch(int concedeId) {
  _eMatchState = eMatchState::Settling;
  MatchState report = *_matchState;
  if (concedeId != kNone) MatchOutcome::Concede(report, concedeId);

  // The wait shows only if the answer has not come by the end of what the match still has to show.
  _view->ShowSettlementWait(true);
  const Completion<> waitShown;
  _view->AddTask([waitShown] {
    waitShown.Resolve();
    return Task<>();
  });
  std::vector<EndMatchResult> results;
  try {
    const UnsettledMatch match{Services::Get().authentication.PlayerId(), _lobbyId, std::move(report), concedeId,
                               _playerId};
    results = co_await MatchSettlement::Settle(match, waitShown.Wait());
  } catch (const std::exception& error) {
    ReportEnd(eEndMatchState::NotCompleted);
    co_return KeepForLater(error);
  }
  _view->ShowSettlementWait(false);
  if (results.size() != kPlayers.size()) {
    ReportEnd(eEndMatchState::NotCompleted);
    co_return Fail(std::runtime_error("The settlement is not for two players."));
  }
  ReportEnd(concedeId == kNone ? eEndMatchState::Completed : eEndMatchState::Conceded);
  co_await ShowResults(std::move(results));
}

Task<> ServerMatchManager::ShowResults(std::vector<EndMatchResult> results) {
  // The server's word holds: the other device may have settled the match first, and differently.
  const EndMatchResult& mine = results[_playerId];
  const int conceder = mine.concedeId == kNone ? kNone : PlayerIndexOf(mine.concedeId);
  const auto lines = MatchOutcome::CreateMatchTurnResults(*_matchState, _turnsBegun, conceder);
  EndMatchClientRpc(conceder);
  _eMatchState = eMatchState::Ended;

  if (conceder == kNone) {
    _view->AddTask([this] { return _view->ClearFieldHandler(); });
  } else {
    co_await _view->ClearFieldHandler();
  }

  if (NetworkManager::Get().IsHost()) {
    const PerPlayer<const EndMatchResult*> each{&results[0], &results[1]};
    co_await _match->EndMatch(each, lines);
  } else if (conceder == kNone) {
    _view->AddTask([this, mine, lines] { return _view->ShowMatchResultsHandler(mine, lines); });
  } else {
    co_await _view->ShowMatchResultsHandler(mine, lines);
  }
}

void ServerMatchManager::OnEndMatch(int concedeId) {
  RangeChecks::PlayerOrNone(concedeId);
  const bool isHost = NetworkManager::Get().IsHost();
  RequireValid(isHost || _eMatchState == eMatchState::Started, "No match is being played.");
  OnGameEnded().Raise();
  if (concedeId == OtherPlayer(_playerId)) Popups().OpponentDisconnectedPopup();
  _eMatchState = eMatchState::Ended;
  if (isHost) return;
  _resultIsDue = true;
  // Whatever this player is being asked no longer matters, and must not hold the result up.
  if (concedeId != kNone) Spawn(_view->ClearFieldHandler());
}

void ServerMatchManager::ReportEnd(eEndMatchState how) const {
  GameServicesManager::SendAnalyticsEvent("EndMatch", {{"MatchType", ToInt(_matchType)}, {"MatchState", ToInt(how)}});
}

void ServerMatchManager::Fail(const std::exception& error) {
  Log::Error("[ServerMatchManager] The match cannot go on: {0}", error.what());
  Abandon(ePopupDetail::UnexpectedError);
}

/// The device has kept the match, to be settled at the next visit home.
void ServerMatchManager::KeepForLater(const std::exception& error) {
  Log::Warning("[ServerMatchManager] The match is kept until the server is back: {0}", error.what());
  _view->ShowSettlementWait(false);
  StopWithoutResult();
  auto& popups = PopupManager::Instance();
  if (!_keptPopupRequest) _keptPopupRequest = popups.GetNewPopupRequest(ePopupDetail::PlayerDisconnected);
  _keptPopupRequest->Message(0).message = kKeptMessage;
  _keptPopupRequest->popupButtonActions.at(0).buttonMessage = kKeptButton;
  popups.EnqueueRequest(ePopupDetail::PlayerDisconnected, _keptPopupRequest,
                        {SceneTransitionManager::ShutDownAndRestart});
}

void ServerMatchManager::Abandon(ePopupDetail popup) {
  StopWithoutResult();
  popup == ePopupDetail::PlayerDisconnected ? Popups().PlayerDisconnectedPopup() : Popups().UnexpectedErrorPopup();
}

/// Ends the match without a result, and leaves neither device waiting for the other.
void ServerMatchManager::StopWithoutResult() {
  _eMatchState = eMatchState::Ended;
  _resultIsDue = false;
  auto& network = NetworkManager::Get();
  for (const ClientId client : network.ConnectedClientsIds()) {
    if (client != kHostId) network.DisconnectClient(client, kAbandoned);
  }
  if (!network.IsHost()) network.Shutdown();
}

void ServerMatchManager::MarkChanged() const {
  _players.MarkChanged();
  _matchState.MarkChanged();
}

}  // namespace marma
