#pragma once

#include "shell/popups/PopupRequest.h"

namespace marma {

class PopupManager;

/// The popups that start-up, the network and the match all need. Each is on screen at most once.
class MainPopupInvoker {
 public:
  explicit MainPopupInvoker(PopupManager& manager) : _manager(manager) {}

  /// Its button shuts the network game down and reloads the home scene.
  void UnexpectedErrorPopup();
  /// Its button does the same.
  void PlayerDisconnectedPopup();
  void OpponentDisconnectedPopup(PopupAction action = {});
  void TryAgainLaterPopup();
  /// Its button reloads the home scene, which asks the server again.
  void ServerUnreachablePopup();

 private:
  PopupManager& _manager;
  PopupHandle _unexpectedErrorPopupRequest;
  PopupHandle _playerDisconnectedPopupRequest;
  PopupHandle _tryAgainLaterPopupRequest;
  PopupHandle _opponentDisconnectedPopupRequest;
  PopupHandle _serverUnreachablePopupRequest;
};

}  // namespace marma
