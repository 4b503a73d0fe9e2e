/*
 * Puts up a popup of a chosen kind with a matching action and keeps its handle for withdrawal.
 */
#include "economy/prototypes/PopupTester.h"

#include "economy/EconomyManager.h"
#include "platform/core/Runtime.h"
#include "shell/SceneTransitionManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {

void PopupTester::Show(ePopupDetail detail) {
  // ActionFor runs first, so a refused kind throws before the earlier handle is replaced.
  _request = PopupManager::Instance().EnqueueRequest(detail, {ActionFor(detail)});
}

void PopupTester::Withdraw() {
  PopupManager::Instance().DequeueRequestOrClosePopup(_request);
}

PopupAction PopupTester::ActionFor(ePopupDetail detail) {
  // These range checks depend on the order of the ePopupDetail values.
  if (detail <= ePopupDetail::PlayerDisconnected) return SceneTransitionManager::ShutDownAndRestart;
  if (detail <= ePopupDetail::NotEnoughResources) return {};
  if (detail == ePopupDetail::WinReward) {
    return [] { AppLifetime().Spawn(EconomyManager::RefreshCurrencyBalances(false)); };
  }
  throw std::out_of_range("detail");
}

}  // namespace marma
