/*
 * Builds the checks of whole messages out of small checks for a single value, such as a card, a
 * slot or a time. Number ranges go through `Within`, and ids that stand for an enum member through
 * `IsDefined`. A failed check throws, so the first bad value ends the work. Nothing is corrected
 * or stored, and callers must run a check before they use or queue the data.
 */
#include "netmatch/players/RangeChecks.h"

#include "platform/net/Rpc.h"

namespace marma::RangeChecks {
namespace {

// Far beyond any match, and small enough for any view.
constexpr int kMaxCards = 100;
constexpr int kMaxOptions = 16;
constexpr int kMaxRounds = 16;
constexpr int kMaxGoals = 999;

/// Also refuses a NaN.
template <class Number>
void Within(Number value, int least, int most, const char* complaint) {
  // Both bounds are inclusive. A NaN fails because its comparisons are false.
  RequireValid(value >= least && value <= most, complaint);
}

void Length(const auto& items, int least, int most) {
  Within(std::ssize(items), least, most, "A list has a length out of range.");
}

// Serves totals and single changes alike, so negative numbers down to -999 pass.
void Goals(int goals) {
  Within(goals, -kMaxGoals, kMaxGoals, "A score is out of range.");
}

void Time(auto seconds) {
  Within(seconds, -kMaxSeconds, kMaxSeconds, "A time is out of range.");
}

void Outcome(const PerPlayer<int>& scores, const PerPlayer<int>& answers, const PerPlayer<float>& times) {
  for (const int player : kPlayers) {
    Goals(scores[player]);
    Answer(answers[player], times[player]);
  }
}

}  // namespace

void Player(int player) {
  Within(player, 0, 1, "There is no such player.");
}

void PlayerOrNone(int player) {
  if (player != kNone) Player(player);
}

void Slot(int slot) {
  Within(slot, kPlayedSlot, kContinuousSlot, "There is no such slot.");
}

// An id is judged by whether it names a member of `Effect`, not by a numeric range.
void Card(int cardId) {
  RequireValid(IsDefined(static_cast<Effect>(cardId)), "There is no such card.");
}

// The length is checked first, so an oversized list is refused before its cards are looked at. An
// empty list passes, whereas `Options` needs at least one entry.
void Cards(const std::vector<int>& cardIds) {
  Length(cardIds, 0, kMaxCards);
  for (const int cardId : cardIds) Card(cardId);
}

void Options(const std::vector<int>& options) {
  Length(options, 1, kMaxOptions);
  for (const int option : options) RequireValid(option >= 0, "There is no such option.");
}

void Graveyard(const ClassCounts& counts) {
  for (const int count : counts) Within(count, 0, kMaxCards, "A graveyard count is out of range.");
}

void Round(int roundNumber) {
  Within(roundNumber, 1, kMaxRounds, "There is no such round.");
}

void Answer(int answer, float time) {
  Within(answer, kNone, kMaxOptions, "There is no such answer.");
  Time(time);
}

void Record(const AddCardsToHandRequest& request) {
  Cards(request.cardsToAdd);
  // `Cards` has already capped the list at 100, so its length fits the `int` bound. With two cards
  // arriving, 0 to 2 discards pass and 3 is refused.
  Within(request.cardsToDiscardCount, 0, std::ssize(request.cardsToAdd), "More cards are discarded than arrive.");
  Graveyard(request.graveyard);
}

void Record(const MoveCardRequest& request) {
  Card(request.cardId);
  Slot(request.currentField);
  Slot(request.newField);
}

void Record(const ActivateCardRequest& request) {
  Card(request.cardId);
  Slot(request.field);
  Player(request.playerMatchItem.playerId);
  // With `containsBall` set, `Idle` is refused; without it the item is not looked at.
  RequireValid(!request.containsBall || request.playerMatchItem.item != eMatchItems::Idle, "The ball goes nowhere.");
}

void Record(const ChooseCardFromHandRequest& request) {
  Length(request.cardsInput, 0, kMaxCards);
  for (const CardInput& input : request.cardsInput) {
    Card(input.cardId);
    Within(input.count, 0, kMaxCards, "A number of copies is out of range.");
  }
}

void Record(const ChooseCardFromChoicesRequest& request) {
  // Needed besides `Cards`, which alone would let through an empty list or one of 100.
  Length(request.choices, 1, kMaxOptions);
  Cards(request.choices);
  Player(request.playerMatchItem.playerId);
}

void Record(const ShowQuestionRequest& request) {
  Time(request.timer);
  Time(request.timePenalty);
  Within(request.tries, 0, kMaxOptions, "The number of tries is out of range.");
  Within(request.numberOfAnswers, 1, kMaxOptions, "The number of answers is out of range.");
  Cards(request.affectingCards);
  try {
    // The question travels as JSON text, so it is parsed here just to be checked. The parsed copy
    // is dropped, and the request stays as it was.
    const auto question = FromJson<DBQuestionSerialization>(request.question);
    Length(question.answer, 2, kMaxOptions);
    RequireValid(IsDefined(static_cast<eQuestionDifficulty>(question.difficulty)), "There is no such difficulty.");
  } catch (const JsonError& error) {
    throw WireError(error.what());
  }
}

void Record(const ShowAndUpdateScoreRequest& request) {
  Outcome(request.cumulativeScore, request.answers, request.answerTimes);
  PlayerOrNone(request.winnerId);
  Length(request.viewScoreEffects, 0, kMaxCards);
  for (const ViewScoreEffect& effect : request.viewScoreEffects) {
    Player(effect.cardOwner);
    Player(effect.executeId);
    Slot(effect.field);
    Goals(effect.delta);
    // An effect may come without a card, marked by `kNone`; its slot is checked all the same.
    if (effect.cardId != kNone) Card(effect.cardId);
  }
}

void Record(const std::vector<MatchTurnResult>& results) {
  Length(results, 1, kMaxRounds);
  for (const MatchTurnResult& line : results) Outcome(line.scores, line.answers, line.answerTimes);
}

void Record(const TurnState& turn) {
  Outcome(turn.score, turn.answers, turn.answerTimes);
}

}  // namespace marma::RangeChecks
