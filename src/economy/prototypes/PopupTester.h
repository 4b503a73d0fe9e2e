#pragma once

#include "shell/popups/PopupRequest.h"

namespace marma {

/// A development aid that the game does not use: it shows one of the first eleven popups with a stand-in action, and
/// takes it back.
class PopupTester {
 public:
  /// The connection popups restart the game, the reward refreshes the balances and the others do nothing. A later kind
  /// is refused.
  void Show(ePopupDetail detail);
  /// Whether it is waiting or shown.
  void Withdraw();

 private:
  static PopupAction ActionFor(ePopupDetail detail);

  PopupHandle _request;
};

}  // namespace marma
