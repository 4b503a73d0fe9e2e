/*
 * Queues a popup with an action picked by its kind, and keeps the latest handle for Withdraw.
 */
#include "shell/popups/PopupTester.h"

#include "shell/SceneTransitionManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {

void PopupTester::Show(ePopupDetail detail) {
  _request = PopupManager::Instance().EnqueueRequest(detail, {ActionFor(detail)});
}

void PopupTester::Withdraw() {
  PopupManager::Instance().DequeueRequestOrClosePopup(_request);
}

PopupAction PopupTester::ActionFor(ePopupDetail detail) const {
  // The ranges rely on the declared order of ePopupDetail: NoInternet comes after
  // PlayerDisconnected, so it gets an empty action.
  if (detail <= ePopupDetail::PlayerDisconnected) return SceneTransitionManager::ShutDownAndRestart;
  if (detail <= ePopupDetail::NotEnoughResources) return {};
  if (detail == ePopupDetail::WinReward) return refreshBalances;
  throw std::out_of_range("detail");
}

}  // namespace marma
