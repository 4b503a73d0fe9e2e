#pragma once

#include "platform/core/Task.h"
#include "platform/scene/Scenes.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// Watches the device's connection in every scene but the boot scene. An outage brings up the no-internet popup, and
/// one that lasts ends the network game shortly before its transport would give up.
class CheckConnection : public Lifetime {
 public:
  CheckConnection();

 private:
  void SceneManagerOnSceneLoaded(SceneInfo scene);
  Task<> KeepChecking();
  Task<> CheckInternetConnection();
  void CountOutage();

  /// The checks that have failed in this outage, which is its length in seconds.
  int _disconnectTimeout = 0;
  bool _gameConnectedLostInvoked = false;
  bool _internetLostInvoked = false;
  PopupHandle _netConnectPopupRequest;
  Task<> _checking;
};

namespace RestartGame {
/// Leaves any network game and starts again from the boot scene.
void Restart();
}  // namespace RestartGame

}  // namespace marma
