#pragma once

#include <optional>
#include <vector>

#include "platform/core/Wire.h"
#include "rules/EffectsQueue.h"
#include "rules/PerPlayer.h"
#include "rules/Question.h"

namespace marma {

/// How a player's correct answer counts. `Blocked` never wins; `NotPreferred` loses to a `Normal` one however slow.
MARMA_ENUM(QuestionAnswerMode, Normal, Blocked, NotPreferred);

/// One turn: its terms, which cards may change, and what came of it. Times are in seconds.
struct TurnState {
  QuestionRequest questionRequest;
  PerPlayer<int> answers{kNone, kNone};
  PerPlayer<float> answerTimes{kNoTime, kNoTime};
  PerPlayer<int> multipliers{1, 1};
  PerPlayer<QuestionAnswerMode> questionAnswerModes{};
  PerPlayer<int> score{};  ///< This turn's goals, which may be negative.
  PerPlayer<int> drawCount{1, 1};
  PerPlayer<int> questionTimers{10, 10};
  PerPlayer<int> questionTries{1, 1};
  PerPlayer<int> questionTimePenalties{};
  PerPlayer<int> numberOfAnswers{3, 3};
  EffectsQueue effectsQueue;  ///< The history: every effect queued for this turn, whether or not it resolved.
  std::vector<int> questionAffectingCards;
  std::vector<int> scoreAffectingCards;

  /// A player, or `kNone`.
  int GetQuestionWinner() const;
  /// Whether it came down to the clock: both were right, and on equal terms.
  bool CheckVar() const;

  bool AnsweredCorrectly(int player) const { return answers.at(player) == kCorrectAnswer; }
  /// Giving no answer is not a wrong answer.
  bool AnsweredWrongly(int player) const { return answers.at(player) > kCorrectAnswer; }
  bool IsBlocked(int player) const { return questionAnswerModes.at(player) == QuestionAnswerMode::Blocked; }
  bool BothEqual(QuestionAnswerMode mode) const {
    return questionAnswerModes == PerPlayer<QuestionAnswerMode>{mode, mode};
  }
  /// The first player with that mode, and the first who was right.
  std::optional<int> GetFirst(QuestionAnswerMode mode) const;
  std::optional<int> GetFirstWinner() const;

  bool operator==(const TurnState&) const = default;
  void Fields(JsonFields& field);
  void Serialize(Wire& wire);
};

}  // namespace marma
