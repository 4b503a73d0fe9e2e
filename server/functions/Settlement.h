#pragma once

#include "economy/records/EndMatchResult.h"
#include "server/economy/EconomyContent.h"
#include "server/leaderboards/Leaderboards.h"

// Neither call names a match: both mean the one in the caller's newest lobby.
namespace marma::server {

/// The host's result, then the guest's or the bot's.
using MatchResults = std::array<EndMatchResult, 2>;

/// The first settlement pays both players; every later one gets its results. It locks the players itself.
MatchResults EndMatch(const EconomyContent& economy, const Leaderboards& leaderboards, Call& call);

/// Tops the caller's rewards up to their multiple, once, and answers the total.
EndMatchResult MultiplyEndMatchRewards(const EconomyContent& economy, Call& call);

/// Stops the start if a match counts for an unknown leaderboard, or could win back the price of its ticket.
void CheckMatchTerms(const EconomyContent& economy, const Leaderboards& leaderboards);

}  // namespace marma::server
