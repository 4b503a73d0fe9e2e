#pragma once

#include <stdexcept>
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
  /// This device's player, or `kNone` in a record kept before it was written down.
  int playerIndex = kNone;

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

/// Settles the match kept on the device for the signed-in player, if there is one, with one try, and tells the player
/// what it came to. It stays kept until the server has answered it: paid it, or turned it down for good.
Task<> SettleKept();

/// Thrown in place of entering a lobby while a kept match waits for the server.
struct KeptMatchWaits : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// To be awaited before the player enters another lobby. The server settles a player's newest match, so from then on
/// it would take the kept match for that lobby's: this waits for a kept match on its way to the server, tries it again,
/// and throws a `KeptMatchWaits` while it is still kept.
Task<> SettleKeptBeforeAnotherLobby();

}  // namespace MatchSettlement
}  // namespace marma
