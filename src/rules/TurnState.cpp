/*
 * Works out who won a turn's question from the answers, times and modes, and lists the turn's
 * fields for JSON and for the wire. Nothing is cached: a card that changes a mode after the
 * answers are in changes what the next `GetQuestionWinner` call gives.
 */
#include "rules/TurnState.h"

namespace marma {
namespace {

template <class T>
std::optional<int> FirstPlayerWith(const PerPlayer<T>& values, T wanted) {
  // Player 0 is looked at first, so when both match the result is 0, whatever their times.
  for (const int player : kPlayers) {
    if (values[player] == wanted) return player;
  }
  return std::nullopt;
}

}  // namespace

int TurnState::GetQuestionWinner() const {
  // Player 0 must be strictly faster: 4.0 against 4.0 gives player 1.
  if (CheckVar()) return answerTimes[0] < answerTimes[1] ? 0 : 1;

  const auto contends = [this](int player) { return AnsweredCorrectly(player) && !IsBlocked(player); };
  // Equal modes were settled above and blocked players do not contend, so exactly one of the two
  // is `Normal` here and the dereference holds.
  if (contends(0) && contends(1)) return *GetFirst(QuestionAnswerMode::Normal);
  if (contends(0)) return 0;
  return contends(1) ? 1 : kNone;
}

bool TurnState::CheckVar() const {
  return AnsweredCorrectly(0) && AnsweredCorrectly(1) &&
         (BothEqual(QuestionAnswerMode::Normal) || BothEqual(QuestionAnswerMode::NotPreferred));
}

std::optional<int> TurnState::GetFirst(QuestionAnswerMode mode) const {
  return FirstPlayerWith(questionAnswerModes, mode);
}

std::optional<int> TurnState::GetFirstWinner() const {
  return FirstPlayerWith(answers, kCorrectAnswer);
}

void TurnState::Fields(JsonFields& field) {
  field("QuestionRequest", questionRequest);
  field("Answers", answers);
  field("AnswerTimes", answerTimes);
  field("Multipliers", multipliers);
  field("QuestionAnswerModes", questionAnswerModes);
  field("Score", score);
  field("DrawCount", drawCount);
  field("QuestionTimers", questionTimers);
  field("QuestionTries", questionTries);
  field("QuestionTimePenalties", questionTimePenalties);
  field("NumberOfAnswers", numberOfAnswers);
  field("EffectsQueue", effectsQueue.items);
  field("QuestionAffectingCards", questionAffectingCards);
  field("ScoreAffectingCards", scoreAffectingCards);
}

// On the wire the penalties come before the tries.
void TurnState::Serialize(Wire& wire) {
  // The order is the format. Penalties and tries share a type, so swapping them would compile and
  // still change what the other end reads.
  wire(answers, answerTimes, multipliers, questionAnswerModes, score, drawCount, questionTimers, questionTimePenalties,
       questionTries, numberOfAnswers);
}

}  // namespace marma
