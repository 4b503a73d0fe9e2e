#pragma once

#include <span>
#include <string>
#include <vector>

#include "rules/MatchMessages.h"
#include "rules/TurnState.h"

namespace marma {

/// A change of one player's score, settled at the end of the turn.
struct ScoreEffect {
  int cardOwner = 0;
  int cardId = kNone;
  int field = 0;
  int checkId = 0;       ///< Whose answer counts.
  int executeId = 0;     ///< Whose score changes.
  int delta = 0;         ///< In any case. Settling adds one of the two below to it.
  int correctDelta = 0;  ///< If `checkId` wins the question.
  int wrongDelta = 0;    ///< If `checkId` answers wrongly.

  static ScoreEffect WinnersGoal(int winner) {
    return {.cardOwner = winner, .checkId = winner, .executeId = winner, .delta = 1};
  }

  /// Whether this is the player's own reward for winning the question.
  bool IsPositiveEffectToOwner(int player) const {
    return cardOwner == player && checkId == player && executeId == player && correctDelta > 0;
  }

  static std::vector<ViewScoreEffect> CreateViewScoreEffects(std::span<const ScoreEffect> effects);

  bool operator==(const ScoreEffect&) const = default;
  void Fields(JsonFields& member);
};

/// The record of one match. The host keeps it, and the server settles the match from its JSON.
struct MatchState {
  int currentTurnIndex = 0;  ///< From 0; after the last turn, the number of turns played.
  /// By turn. A card that reaches into the next turn makes its state early, even if that turn is never played.
  std::vector<TurnState> turnStates;
  std::vector<ScoreEffect> scoreEffects;  ///< Pending for this turn.
  PerPlayer<int> cumulativeScore{};
  SharedList<std::string> lastQuestionsIds;  ///< Each turn's question request names this very list.
  std::string matchConfigKey;

  // Both add a state when there is none for that turn yet, so keep no reference to one across a card's effect.
  TurnState& GetTurnState(int turnIndex);
  TurnState& GetCurrentTurnState();

  void IncrementTurnIndex() { ++currentTurnIndex; }
  /// Adds this turn's goals. No total falls below zero.
  void UpdateCumulativeScore();
  /// One line for each of the first `turnCount` turns, with the score as it stood after it.
  std::vector<MatchTurnResult> CreateTurnResults(int turnCount) const;

  bool operator==(const MatchState&) const = default;
  void Fields(JsonFields& field);
  /// The other device is told only the turn and the score.
  void Serialize(Wire& wire) { wire(currentTurnIndex, cumulativeScore); }
};

}  // namespace marma
