/*
 * Turns a match state into score lines and applies the walkover rule to the last of them.
 * `Concede` takes its score from the same function, so the state sent for settlement follows the
 * same rule as the lines that are shown.
 */
#include "netmatch/MatchOutcome.h"

#include <algorithm>

namespace marma::MatchOutcome {

std::vector<MatchTurnResult> CreateMatchTurnResults(const MatchState& state, int turnsBegun, int conceder) {
  // A turn can be begun without being recorded yet, so the count is capped at the recorded ones.
  auto lines = state.CreateTurnResults(std::min<int>(turnsBegun, std::ssize(state.turnStates)));
  if (lines.empty()) lines.emplace_back();
  if (conceder != kNone) {
    auto& scores = lines.back().scores;
    // If player 0 concedes at 3-5 the line becomes 0-7; at 2-9 it becomes 0-9, as a higher score
    // is kept.
    scores[OtherPlayer(conceder)] = std::max(scores[OtherPlayer(conceder)], kWalkoverGoals);
    scores[conceder] = 0;
  }
  return lines;
}

void Concede(MatchState& state, int conceder) {
  const auto scores = CreateMatchTurnResults(state, std::ssize(state.turnStates), conceder).back().scores;
  // A concession before the first recorded turn still needs a turn to carry the score.
  if (state.turnStates.empty()) state.turnStates.emplace_back();
  state.turnStates.back().score = scores;
  state.cumulativeScore = scores;
}

}  // namespace marma::MatchOutcome
