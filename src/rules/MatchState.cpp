/*
 * Keeps the running record of a match: the state of each turn, the total score and the table of
 * results. A turn's state is made when first asked for, and its goals enter the total once, before
 * the turn index moves on. The final table replays the turns with the same addition, so both
 * follow the same limits.
 */
#include "rules/MatchState.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Log.h"

namespace marma {
namespace {

// Turns may come from another device, so the sum is kept from overflowing too.
void AddGoals(PerPlayer<int>& total, const TurnState& turn) {
  for (const int player : kPlayers) {
    // The sum is taken in 64 bits, because two large `int` values could overflow before the clamp
    // sees them.
    const std::int64_t sum = std::int64_t{total[player]} + turn.score[player];
    total[player] = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
  }
}

}  // namespace

std::vector<ViewScoreEffect> ScoreEffect::CreateViewScoreEffects(std::span<const ScoreEffect> effects) {
  std::vector<ViewScoreEffect> views;
  for (const ScoreEffect& effect : effects) {
    views.push_back({effect.cardOwner, effect.field, effect.cardId, effect.executeId, effect.delta});
  }
  return views;
}

TurnState& MatchState::GetTurnState(int turnIndex) {
  // A state appended below can move the whole vector, so references handed out earlier may then
  // dangle.
  if (turnIndex < std::ssize(turnStates)) return turnStates.at(turnIndex);
  Log::Warning("The requested turn index is invalid");
  return turnStates.emplace_back();
}

TurnState& MatchState::GetCurrentTurnState() {
  return currentTurnIndex < std::ssize(turnStates) ? turnStates.at(currentTurnIndex) : turnStates.emplace_back();
}

void MatchState::UpdateCumulativeScore() {
  // This reads the turn at the current index, so it must run before `IncrementTurnIndex`. `at`
  // throws if that turn has no state.
  AddGoals(cumulativeScore, turnStates.at(currentTurnIndex));
}

std::vector<MatchTurnResult> MatchState::CreateTurnResults(int turnCount) const {
  std::vector<MatchTurnResult> results;
  PerPlayer<int> total{};
  for (int index = 0; index < turnCount; ++index) {
    const TurnState& turn = turnStates.at(index);
    // The limit at zero applies after each turn, not to the final sum: turns of -1 and 2 give
    // totals of 0 and 2, not 0 and 1.
    AddGoals(total, turn);
    results.push_back({total, turn.answers, turn.answerTimes});
  }
  return results;
}

void ScoreEffect::Fields(JsonFields& member) {
  member("Delta", delta);
  member("CorrectDelta", correctDelta);
  member("WrongDelta", wrongDelta);
  member("CardOwner", cardOwner);
  member("CardId", cardId);
  member("Field", field);
  member("CheckId", checkId);
  member("ExecuteId", executeId);
}

void MatchState::Fields(JsonFields& field) {
  field("CurrentTurnIndex", currentTurnIndex);
  field("TurnStates", turnStates);
  field("ScoreEffects", scoreEffects);
  field("CumulativeScore", cumulativeScore);
  field("LastQuestionsIds", lastQuestionsIds);
  field("MatchConfigKey", matchConfigKey);
}

}  // namespace marma
