#pragma once

#include "shell/popups/PopupRequest.h"

namespace marma {

/// A development aid that shows one of the first eleven popups with a stand-in action.
class PopupTester {
 public:
  /// What the reward popup's button does: refresh the balances.
  PopupAction refreshBalances;

  void Show(ePopupDetail detail);
  void Withdraw();

 private:
  PopupAction ActionFor(ePopupDetail detail) const;

  PopupHandle _request;
};

}  // namespace marma
