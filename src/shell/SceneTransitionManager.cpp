/*
 * Passes scene loads on to the network manager, and takes this device home by shutting the network
 * down, requesting the home scene and then raising an event that is kept per run.
 */
#include "shell/SceneTransitionManager.h"

#include "platform/core/Runtime.h"
#include "platform/net/NetworkManager.h"
#include "platform/scene/Scenes.h"

namespace marma::SceneTransitionManager {
namespace {

struct Notices {
  Event<> homeLoaded;
};

}  // namespace

Event<>& OnHomeLoaded() {
  return PerRun<Notices>().homeLoaded;
}

void LoadScene(const std::string& sceneName) {
  NetworkManager::Get().LoadScene(sceneName);
}

void ShutDownAndRestart() {
  NetworkManager::Get().Shutdown();
  Scenes::Request(kHomeScene);
  OnHomeLoaded().Raise();
}

void DisconnectAndRestart() {
  NetworkManager& network = NetworkManager::Get();
  // Just a host drops its own client here; any other device goes straight to the shutdown.
  if (network.IsHost()) network.DisconnectClient(network.LocalClientId());
  ShutDownAndRestart();
}

void ApprovalCheck(const ConnectionApprovalRequest&, ConnectionApprovalResponse& response) {
  response.createPlayerObject = false;
}

}  // namespace marma::SceneTransitionManager
