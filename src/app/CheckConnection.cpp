/*
 * Polls reachability about once a second outside the boot scene and escalates an outage in two
 * stages: a popup at the first failed check, then a network shutdown once enough checks have
 * failed. Two flags remember which stages have fired, and a reachable check clears them along with
 * the count.
 */
#include "app/CheckConnection.h"

#include "foundation/GameServicesManager.h"
#include "platform/device/Device.h"
#include "platform/net/NetworkManager.h"
#include "shell/SceneTransitionManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

constexpr double kShareOfTransportTimeout = 0.75;

}  // namespace

CheckConnection::CheckConnection() {
  Scenes::Loaded().Subscribe(*this, &CheckConnection::SceneManagerOnSceneLoaded);
}

void CheckConnection::SceneManagerOnSceneLoaded(SceneInfo scene) {
  if (scene.index == SceneTransitionManager::kBootScene) {
    _checking.Cancel();
  } else if (_checking.IsDone()) {
    // A loop still running is kept from scene to scene, so two loops never count the same outage.
    _checking = KeepChecking();
  }
}

Task<> CheckConnection::KeepChecking() {
  while (true) {
    Spawn(CheckInternetConnection());
    co_await Delay(1s);
  }
}

Task<> CheckConnection::CheckInternetConnection() {
  if (!Device::Get().IsReachable()) co_return CountOutage();
  if (!_internetLostInvoked && !_gameConnectedLostInvoked) co_return;

  _disconnectTimeout = 0;
  _internetLostInvoked = _gameConnectedLostInvoked = false;
  if (_netConnectPopupRequest) PopupManager::Instance().DequeueRequestOrClosePopup(_netConnectPopupRequest);
  co_await GameServicesManager::IsInitialized();
}

void CheckConnection::CountOutage() {
  NetworkManager& network = NetworkManager::Get();
  // With a transport timeout of 10 s the limit is 7.5: eight failed checks raise the count to 8,
  // and the ninth shuts the network down.
  if (Seconds(_disconnectTimeout) < kShareOfTransportTimeout * network.DisconnectTimeout()) {
    ++_disconnectTimeout;
    if (std::exchange(_internetLostInvoked, true)) return;
    PopupManager::Instance().EnqueueRequest(ePopupDetail::NoInternet, _netConnectPopupRequest, {});
  } else if (!std::exchange(_gameConnectedLostInvoked, true)) {
    network.Shutdown();
    PopupManager::Instance().MainPopupInvoker().PlayerDisconnectedPopup();
  }
}

void RestartGame::Restart() {
  NetworkManager::Get().Shutdown();
  Scenes::Request(SceneTransitionManager::kBootScene);
}

}  // namespace marma
