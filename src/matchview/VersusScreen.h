#pragma once

#include <string_view>

#include "economy/records/PlayerMatchData.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "rules/PerPlayer.h"

namespace marma {

/// The curtain between home and the match, as matchmaking and the match owner drive it. With no curtain on the stage
/// only the status is logged.
class VersusScreen {
 public:
  static void UpdateStatus(std::string_view status) { Log::Info("[VersusScreen][Status] {0}", status); }
  static Task<> CloseVersusScreen() { return {}; }
  static void OpenVersusScreen() {}
  static void SetOpponentAvatarImage(const PerPlayer<PlayerMatchData>&, int /*clientId*/) {}
};

}  // namespace marma
