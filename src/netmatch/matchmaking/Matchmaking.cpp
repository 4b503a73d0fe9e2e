#include "netmatch/matchmaking/Matchmaking.h"

#include "foundation/GameServicesManager.h"
#include "matchview/endmatch/VersusScreen.h"
#include "netmatch/matchmaking/LobbyManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "shell/SceneTransitionManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

/// Time for a private match's host to read that the friend has come.
constexpr Seconds kPrivateStartDelay = 2s;

struct Notices {
  Event<> matchStartingOnServer;
  Event<> customMatchLost;
};

/// The one scene that a host may send this device to, and only from home.
Task<> LoadMatchScene(Weak<Matchmaking> home, std::string sceneName) {
  if (!home || sceneName != kMatchScene) throw NetworkError("The host asked for a scene out of turn.");
  co_await Scenes::Load(sceneName);
  // Its nodes start in the next frame.
  co_await NextFrame();
}

}  // namespace

Event<>& Matchmaking::MatchStartingOnServer() {
  return PerRun<Notices>().matchStartingOnServer;
}

Event<>& Matchmaking::CustomMatchLost() {
  return PerRun<Notices>().customMatchLost;
}

LobbyData Matchmaking::PlayerData(int deckIndex, LobbyVisibility visibility) {
  return {{LobbyKeys::kDeckIndex, {std::to_string(deckIndex), visibility}}};
}

LobbyData Matchmaking::MatchData(eMatchType type, const std::string& matchConfigKey) {
  return {{LobbyKeys::kMatchType, {std::string(NameOf(type))}},
          {LobbyKeys::kConfigKey, {.value = matchConfigKey, .index = LobbyIndex::S1}}};
}

Task<bool> Matchmaking::WaitForConditionWithTimeoutAsync(std::function<bool()> condition, Seconds limit) {
  const bool held = co_await WaitUntil(std::move(condition), limit);
  if (held) co_await NextFrame();
  co_return held;
}

void Matchmaking::OnCreated() {
  LobbyManager::CreateInstance();
  auto& network = NetworkManager::Get();
  network.SetSceneLoader(std::bind_front(LoadMatchScene, Weak(this)));
  network.ConnectionApproval.Subscribe(*this, &Matchmaking::Approve);
  network.ClientSynchronized.Subscribe(*this, [this](ClientId) { ++_playerSyncedCount; });
}

void Matchmaking::OnEnabled() {
  auto& network = NetworkManager::Get();
  network.TransportLost.Subscribe(WhileEnabled(), std::bind_front(&Matchmaking::OnTransportLost, this));
  network.ClientDisconnected.Subscribe(
      WhileEnabled(), [this](ClientId client, const std::string&) { _cutOffFromGuests = client == kHostId; });
}

void Matchmaking::OnStarted() {
  if (_isMatchMaking || _isCustomMatch) return;
  // A match that never began leaves the curtain closed.
  VersusScreen::OpenVersusScreen();
  Spawn(LobbyManager::Instance().LeaveLobby());
}

Task<> Matchmaking::StartHostAsync() {
  VersusScreen::UpdateStatus("بدأ تجهيز الدكة");
  _playerSyncedCount = 0;
  _gameStarting = false;
  NetworkManager::Get().StartHost();
  return AwaitConnection();
}

Task<> Matchmaking::StartClientAsync() {
  VersusScreen::UpdateStatus("بدأ تجهيز الدكة");
  NetworkManager::Get().StartClient();
  return AwaitConnection();
}

Task<> Matchmaking::AwaitConnection() {
  auto& network = NetworkManager::Get();
  // A device that has been refused is no longer listening, and need not sit the time out.
  const auto settled = [&network] { return network.IsConnectedClient() || !network.IsListening(); };
  co_await WaitForConditionWithTimeoutAsync(settled, kStepTimeOut);
  if (!network.IsConnectedClient()) throw std::runtime_error("UnexpectedError");
  VersusScreen::UpdateStatus("انتهاء تجهيز الدكة");
}

Task<> Matchmaking::StartGame(bool isCustom) {
  VersusScreen::UpdateStatus("وصول اللاعب");
  if (!NetworkManager::Get().IsHost()) co_return;
  _gameStarting = true;
  GameServicesManager::SendAnalyticsEvent(isCustom ? "Match_Friend_Initiated" : "Match_Online_Initiated");
  MatchStartingOnServer().Raise();
  if (isCustom) co_await Delay(kPrivateStartDelay);
  if (_isCustomMatch) {
    // It was the guest who had the match data written, so this device may not have seen it yet.
    try {
      co_await Services::Get().lobby.DeliverChanges();
    } catch (const LobbyError& error) {
      Log::Warning("[MatchMaking] Could not look at the lobby again: {0}", error.what());
    }
  }
  VersusScreen::UpdateStatus("صافرة البداية");
  SceneTransitionManager::LoadScene(kMatchScene);
}

void Matchmaking::Approve(const ConnectionApprovalRequest&, ConnectionApprovalResponse& response) {
  const bool hasRoom = std::ssize(NetworkManager::Get().ConnectedClientsIds()) < _playerCountLimit;
  response = {.approved = hasRoom && !_gameStarting, .createPlayerObject = false, .reason = "Kicked from approval"};
  Log::Warning("Connection Approval Response {0}", response.approved);
}

void Matchmaking::OnTransportLost(TransportEventKind kind) {
  auto& network = NetworkManager::Get();
  // The relay lets a host go whom nobody has joined for a while: it still hosts, though nobody can reach it now.
  const bool wasAlone =
      network.IsHost() && kind == TransportEventKind::TransportFailure && !std::exchange(_cutOffFromGuests, false);
  if (!wasAlone) {
    Log::Error("[MatchMaking] {0}", kind);
  } else if (_isCustomMatch && !_gameStarting && LobbyManager::Instance().Lobby()) {
    Log::Info("[MatchMaking] The relay let the seat go; booking another.");
    _rebooking = BookSeatAgain();
    return;
  } else {
    Log::Warning("[MatchMaking] The relay let the seat go.");
  }
  if (std::exchange(_awaitingHost, false)) _isCustomMatch = false;
  // An operation under way finds out for itself.
  if (!_isMatchMaking && !_isCustomMatch) Spawn(HandleMatchmakingExceptions(ePopupDetail::PlayerDisconnected));
}

Task<> Matchmaking::HandleMatchmakingExceptions(ePopupDetail popup) {
  co_await LobbyManager::Instance().LeaveLobby();
  if (!_isCustomMatch) VersusScreen::OpenVersusScreen();
  auto& popups = PopupManager::Instance().MainPopupInvoker();
  if (popup == ePopupDetail::TryAgainLater) {
    popups.TryAgainLaterPopup();
  } else if (popup == ePopupDetail::PlayerDisconnected) {
    popups.PlayerDisconnectedPopup();
  } else if (popup == ePopupDetail::ServerUnreachable) {
    popups.ServerUnreachablePopup();
  } else {
    popups.UnexpectedErrorPopup();
  }
}

}  // namespace marma
