#pragma once

#include <vector>

#include "rules/MatchState.h"

/// How a match that ends, on time or early, is written down.
namespace marma::MatchOutcome {

/// Whoever is conceded to has at least this many goals.
inline constexpr int kWalkoverGoals = 7;

/// One line for each turn that was begun, or a goalless one if none was. `conceder` is a player or `kNone`.
std::vector<MatchTurnResult> CreateMatchTurnResults(const MatchState& state, int turnsBegun, int conceder);

/// Writes the score of a concession into the state that the server settles.
void Concede(MatchState& state, int conceder);

}  // namespace marma::MatchOutcome
