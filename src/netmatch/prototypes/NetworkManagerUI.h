#pragma once

#include "platform/net/Rpc.h"
#include "platform/ui/Button.h"

namespace marma {

/// Joins two devices without matchmaking: one hosts, the other connects, and both leave "Home" for the scene "Game".
class NetworkManagerUI : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(NetworkManagerUIBase)
  PART(Button, hostButton)
  PART(Button, clientButton)

 public:
  using Node::Node;

  // Only one scene is ever open, so unloading it leaves an empty stage.
  void UnloadAllScenesExcept(std::string_view sceneName);
  void UnLoadScene(std::string_view sceneName);

 private:
  void OnCreated() override;
  void OnNetworkSpawn();
  void CountPlayer(ClientId client);
  void CheckNumberOfPlayers(int count);

  int _numberOfPlayers = 0;
  NetworkObject _network{*this, "NetworkManagerUI"};
  ClientRpc<int> CheckNumberOfPlayersClientRpc{_network, 682500368, [this](int count) { CheckNumberOfPlayers(count); }};
};

}  // namespace marma
