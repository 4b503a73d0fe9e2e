/*
 * Two buttons start the network as host or client, and its events drive the rest. A start resets
 * the count, and each connection raises it and sends it through the client RPC. At two, the home
 * stage is emptied and the panel hides, while the host alone has the network load the game scene.
 */
#include "netmatch/prototypes/NetworkManagerUI.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"

namespace marma {
namespace {

constexpr auto kHomeScene = "Home";
constexpr auto kGameScene = "Game";
constexpr int kPlayersInAGame = 2;

// Taken by value, so the coroutine owns the name while the load is suspended.
Task<> OpenScene(std::string name) {
  co_await Scenes::Load(name);
}

}  // namespace

void NetworkManagerUI::OnCreated() {
  _hostButton->Clicked.Subscribe(*this, [] { NetworkManager::Get().StartHost(); });
  _clientButton->Clicked.Subscribe(*this, [] { NetworkManager::Get().StartClient(); });

  auto& network = NetworkManager::Get();
  network.SetSceneLoader(OpenScene);
  network.Started.Subscribe(*this, &NetworkManagerUI::OnNetworkSpawn);
  network.ClientConnected.Subscribe(*this, &NetworkManagerUI::CountPlayer);
}

void NetworkManagerUI::OnNetworkSpawn() {
  // The panel has work left after its own scene has gone.
  KeepAcrossScenes(*this);
  _numberOfPlayers = 0;
  if (!NetworkManager::Get().IsHost()) return;
  Log::Info("First");
  UnloadAllScenesExcept(kHomeScene);
}

void NetworkManagerUI::CountPlayer(ClientId client) {
  Log::Info("{0}", client);
  CheckNumberOfPlayersClientRpc(++_numberOfPlayers);
}

void NetworkManagerUI::CheckNumberOfPlayers(int count) {
  // Only an exact match goes on: 1 is too early, and 3 does not start the game again.
  if (count != kPlayersInAGame) return;
  UnLoadScene(kHomeScene);
  if (auto& network = NetworkManager::Get(); network.IsHost()) {
    Log::Info("Second");
    network.LoadScene(kGameScene);
  }
  Log::Info("Connected");
  SetActive(false);
}

void NetworkManagerUI::UnloadAllScenesExcept(std::string_view sceneName) {
  if (Scenes::Active().name != sceneName) UnLoadScene(Scenes::Active().name);
}

void NetworkManagerUI::UnLoadScene(std::string_view sceneName) {
  // A scene that is not the active one is left alone, so a repeated call cannot empty its
  // successor.
  if (!Scenes::Root() || Scenes::Active().name != sceneName) return;
  Scenes::Root()->DestroyChildren();
  Log::Info("Scene loaded successfully!");
}

}  // namespace marma
