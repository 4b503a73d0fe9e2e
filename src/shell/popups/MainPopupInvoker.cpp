/*
 * Queues the shared popups through the manager, with one member handle for each kind. The first
 * call fills the handle from the template; later calls pass the same request, which isn't queued
 * again while it waits or is shown.
 */
#include "shell/popups/MainPopupInvoker.h"

#include "shell/SceneTransitionManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {

void MainPopupInvoker::UnexpectedErrorPopup() {
  _manager.EnqueueRequest(ePopupDetail::UnexpectedError, _unexpectedErrorPopupRequest,
                          {SceneTransitionManager::ShutDownAndRestart});
}

void MainPopupInvoker::PlayerDisconnectedPopup() {
  _manager.EnqueueRequest(ePopupDetail::PlayerDisconnected, _playerDisconnectedPopupRequest,
                          {SceneTransitionManager::ShutDownAndRestart});
}

// A repeated call still rebinds the action, even on a popup that is already open.
void MainPopupInvoker::OpponentDisconnectedPopup(PopupAction action) {
  _manager.EnqueueRequest(ePopupDetail::OpponentDisconnected, _opponentDisconnectedPopupRequest, {std::move(action)});
}

void MainPopupInvoker::TryAgainLaterPopup() {
  _manager.EnqueueRequest(ePopupDetail::TryAgainLater, _tryAgainLaterPopupRequest, {PopupAction{}});
}

void MainPopupInvoker::ServerUnreachablePopup() {
  _manager.EnqueueRequest(ePopupDetail::ServerUnreachable, _serverUnreachablePopupRequest,
                          {SceneTransitionManager::ShutDownAndRestart});
}

}  // namespace marma
