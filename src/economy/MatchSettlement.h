#pragma once

#include <string>
#include <vector>

#include "economy/records/EndMatchResult.h"
#include "platform/core/Task.h"
#include "rules/MatchState.h"

namespace marma {

/// A finished match that the server has not settled yet, kept on the device until it has.
struct UnsettledMatch {
  std::string playerId;
  std::string lobbyId;
  MatchState matchState;
  int concedeId = kNone;

  void Fields(JsonFields& field);
};

/// Settling a finished match, which a short loss of the server must not cost the player. The server pays each match
/// once and answers a repeat with the same results, so asking again is always safe.
namespace MatchSettlement {

/// Has the server settle the match, asking at once and again every few seconds until the player has waited about half
/// a minute, from when `waitShown` completes: the wait may be shown only after what the match still has to show. No
/// try outlasts the wait. From the first failure until a repeat succeeds, the match is kept on the device for
/// `SettleKept`; when every try fails, the last failure is passed on.
Task<std::vector<EndMatchResult>> Settle(UnsettledMatch match, Task<> waitShown = {});

/// Settles the match kept on the device for the signed-in player, if there is one, with one try. It stays kept while
/// the server cannot be reached.
Task<> SettleKept();

/// Until the kept match that `SettleKept` sent has its answer, or is given up. The server would take it for the match
/// of a lobby that the player entered meanwhile.
Task<> AwaitKeptOnItsWay();

/// The server settles a player's newest match, so a match kept from an earlier lobby can no longer be reached once
/// the player is in another lobby, and must not be taken for that lobby's.
void ForgetKeptUnlessIn(const std::string& lobbyId);

}  // namespace MatchSettlement
}  // namespace marma
