/*
 * Plays one side of a match from a script and checks what the rules tell it. Each notification
 * that changes cards is written to the shared Screen as text and then applied to the player's
 * board there; a step that does not fit that board throws through Require. Requests for a decision
 * are logged too, then answered from the test's callbacks or the plain defaults, and Reply
 * delivers the answer after thinkingFrames frames.
 */
#include "tests/support/rules/ScriptedPlayer.h"

#include <fmt/ranges.h>

#include "platform/core/Text.h"

namespace marma::testing {
namespace {

// Throws rather than returning a result, so a broken rule stops the match at the step that shows
// it. The text completes a sentence: "A device was shown wrong graveyard counts."
void Require(bool possible, const char* otherwise) {
  if (!possible) throw std::logic_error(fmt::format("A device was shown {0}.", otherwise));
}

std::string Name(int card) {
  return card == kNone ? "-" : std::string(NameOf(static_cast<Effect>(card)));
}

}  // namespace

std::vector<int> Cards(std::string_view names) {
  std::vector<int> cards;
  // An empty string means no cards, and must not reach the parser as a name.
  if (names.empty()) return cards;
  for (const auto name : Split(names, " ")) cards.push_back(CardId(ParseEnum<Effect>(name).value()));
  return cards;
}

std::string Names(std::span<const int> cards) {
  std::string names;
  // The space goes before every name but the first, and kNone becomes "-", so an A1 and an empty
  // place give "A1 -".
  for (const int card : cards) names += (names.empty() ? "" : " ") + Name(card);
  return names;
}

void ScriptedPlayer::Step(const std::string& text, bool ignoreQueue) {
  // Both players write to the same list, which keeps the order of steps between them. Player 1
  // drawing without a wait gives "1 draw A1 K10 &".
  _screen.steps.push_back(std::to_string(_playerId) + ' ' + text + (ignoreQueue ? " &" : ""));
}

void ScriptedPlayer::Receive(const AddCardsToHandRequest& request) {
  for (const int card : request.CardsKept()) Shown().hand.Add(card);
  // The discarded cards are the tail of cardsToAdd: of five cards with a cardsToDiscardCount of 2,
  // the fourth and fifth go to the graveyard. The count must not exceed the number of cards, as
  // last requires.
  for (const int card : std::span(request.cardsToAdd).last(request.cardsToDiscardCount)) Shown().graveyard.Add(card);
  // Compared after the cards are placed, since the request carries the counts as they are after
  // the step.
  Require(request.graveyard == Shown().graveyard.GetCardsCountArray(), "wrong graveyard counts");
}

void ScriptedPlayer::CreateDeck(const std::vector<int>& deck) {
  Step("deck " + Names(deck));
  Shown().deck = deck;
}

void ScriptedPlayer::DiscardFromHand(const ClassCounts& graveyard, const std::vector<int>& cardIds) {
  Step("discard " + Names(cardIds));
  // The call does the discard and returns what it removed; a missing card makes the two lists
  // differ.
  Require(Shown().DiscardFromHand(cardIds) == cardIds, "a discard of a card not in the hand");
  Require(graveyard == Shown().graveyard.GetCardsCountArray(), "wrong graveyard counts");
}

void ScriptedPlayer::DiscardFromDeck(const ClassCounts&, const std::vector<int>&) {
  // Matches run with this participant are not expected to discard from the deck, so any such call
  // fails the test.
  Require(false, "a discard from the deck");
}

void ScriptedPlayer::DiscardFromField(const ClassCounts& graveyard, const std::vector<int>& cardIds,
                                      const std::vector<int>& fields, bool ignoreQueue) {
  Step(fmt::format("clear {0} from {1}", Names(cardIds), fmt::join(fields, " ")), ignoreQueue);
  for (std::size_t i = 0; i < cardIds.size(); ++i) {
    // The two lists run in parallel: cardIds[i] must lie in slot fields[i]. A shorter list of
    // fields throws from at.
    Require(Shown().TryDiscardCardFromField(fields.at(i)) == cardIds[i], "a discard of a card not in its slot");
  }
  Require(graveyard == Shown().graveyard.GetCardsCountArray(), "wrong graveyard counts");
}

void ScriptedPlayer::DrawCard(const AddCardsToHandRequest& request, bool ignoreQueue) {
  Step("draw " + Names(request.cardsToAdd), ignoreQueue);
  std::vector<int>& deck = Shown().deck;
  // Checked before the erase, which would otherwise run past the end of the deck.
  Require(request.cardsToAdd.size() <= deck.size(), "a draw from an empty deck");
  // Takes as many cards off the front as the request adds, including those that Receive sends to
  // the graveyard. A deck of 12 is left with 9 after a draw of 3.
  deck.erase(deck.begin(), deck.begin() + std::ssize(request.cardsToAdd));
  Receive(request);
}

void ScriptedPlayer::RecoverCard(const AddCardsToHandRequest&) {
  Require(false, "a recovered card");
}

void ScriptedPlayer::TakeCard(const AddCardsToHandRequest& request) {
  Step("take " + Names(request.cardsToAdd));
  for (const int card : request.cardsToAdd) {
    // The card leaves the other player's hand before it arrives here, so no card is on the board
    // twice.
    Require(_screen.board[OtherPlayer(_playerId)].hand.Remove(card), "a theft of a card not in the hand");
  }
  Receive(request);
}

void ScriptedPlayer::CopyCard(const AddCardsToHandRequest& request) {
  Step("copy " + Names(request.cardsToAdd));
  // Unlike a theft, a copy is taken from nobody's hand; the ids are kept so that a test can tell
  // copies from dealt cards.
  copies.insert(copies.end(), request.cardsToAdd.begin(), request.cardsToAdd.end());
  Receive(request);
}

void ScriptedPlayer::ReturnFromHand(const std::vector<int>& cardsToReturn) {
  Step("return " + Names(cardsToReturn));
  Shown().ReturnFromHandToDeck(cardsToReturn);
}

void ScriptedPlayer::SummonCard(int cardId, bool faceUp, int field) {
  Step("summon " + Name(cardId) + (faceUp ? " face up" : ""));
  // The card must be in the hand and the slot empty; both are checked before PlayCard changes the
  // board.
  Require(Shown().hand.IndexOf(cardId) != kNone && Shown().field.at(field) == kNone, "an impossible play");
  Shown().PlayCard(cardId, field);
}

void ScriptedPlayer::MoveCard(const MoveCardRequest& request) {
  Step(fmt::format("move {0} to {1}", Name(request.cardId), request.newField));
  // The old slot is emptied first, so that the check of the new slot below sees the board without
  // the moving card.
  Require(Shown().TryRemoveCardFromField(request.currentField) == request.cardId, "a move of a card not in its slot");
  // Puts the card down and tests what lay there in one go: anything but kNone means the slot was
  // taken.
  Require(std::exchange(Shown().field.at(request.newField), request.cardId) == kNone, "a move onto another card");
}

void ScriptedPlayer::ActivateCard(const ActivateCardRequest& request) {
  const auto [player, place] = request.playerMatchItem;
  // With a ball the step names the target's player and place instead of the card, but the check
  // below is the same.
  Step(request.containsBall ? fmt::format("ball to {0} {1}", player, place) : "activate " + Name(request.cardId));
  Require(Shown().field.at(request.field) == request.cardId, "the activation of a card not in its slot");
}

void ScriptedPlayer::AnswerQuestion(int answerPlayerId, int given, float answerDeltaTime) {
  Step(fmt::format("answer {0} at {1}", given, answerDeltaTime));
  // A participant is told of its own answers alone.
  Require(answerPlayerId == _playerId, "the other player's answer");
}

void ScriptedPlayer::TossCoin(bool head) {
  Step(head ? "heads" : "tails");
}

void ScriptedPlayer::ShowQuestionResult(int winnerId, bool isVar) {
  Step(fmt::format("winner {0}{1}", winnerId, isVar ? " by VAR" : ""));
}

void ScriptedPlayer::StartNewTurn(int roundNumber) {
  Step(fmt::format("turn {0}", roundNumber));
}

void ScriptedPlayer::ShowAndUpdateScore(const ShowAndUpdateScoreRequest& request) {
  std::string text = fmt::format("score {0}", fmt::join(request.cumulativeScore, ":"));
  for (const ViewScoreEffect& change : request.viewScoreEffects) {
    // The plus sign is always printed, so a change reads like "+1 for 0 by K10" or "-1 for 1 by
    // A1".
    text += fmt::format(", {0:+} for {1} by {2}", change.delta, change.executeId, Name(change.cardId));
  }
  Step(text);
}

void ScriptedPlayer::ShowMatchResults(const EndMatchResult& endMatchResult,
                                      const std::vector<MatchTurnResult>& results) {
  // Keeps a pointer to the caller's object, valid only while that object lives; the turn results
  // are copied.
  settlement = &endMatchResult;
  turnResults = results;
}

void ScriptedPlayer::RevealCard(const PerPlayer<int>& cardIds, const PerPlayer<int>&) {
  Step("reveal " + Names(cardIds));
}

Task<InputResult> ScriptedPlayer::ChooseCardFromHand(ChooseCardFromHandRequest request, bool ignoreQueue) {
  Step("play?", ignoreQueue);
  // Stored before onHand runs, so a callback or a later check can look at the request.
  lastHand = request;
  // A set onHand takes precedence and leaves plays untouched. Without it the front of plays is
  // used up, and an empty list gives a default reply.
  if (onHand) return Reply({onHand(request)});
  if (plays.empty()) return Reply({});
  const int card = plays.front();
  plays.pop_front();
  return Reply({card});
}

Task<InputResult> ScriptedPlayer::ChooseCardFromChoices(ChooseCardFromChoicesRequest request, bool ignoreQueue) {
  const auto [player, place] = request.playerMatchItem;
  Step(fmt::format("{0} from {1} {2}?", request.chooseCardReason, player, place), ignoreQueue);
  return Reply(Pick(request.choices));
}

Task<InputResult> ScriptedPlayer::ChooseFromChoices(eChoiceType choiceType, std::vector<int> choices,
                                                    bool ignoreQueue) {
  Step(fmt::format("{0}?", choiceType), ignoreQueue);
  return Reply(Pick(choices));
}

Task<InputResult> ScriptedPlayer::ShowQuestionAndGetAnswer(ShowQuestionRequest request, bool ignoreQueue) {
  Step("question?", ignoreQueue);
  lastQuestion = std::move(request);
  // The question is already in lastQuestion here, so onQuestion can read it to choose its answer.
  return Reply(onQuestion ? onQuestion() : answer);
}

InputResult ScriptedPlayer::Pick(const std::vector<int>& offer) const {
  // An offer holds one to three cards. The check comes first because the minimum of an empty range
  // is undefined.
  Require(!offer.empty() && offer.size() <= 3, "an offer of no cards or too many");
  // By default an offer of 7, 3 and 5 gives 3, so the result does not depend on the order of the
  // offer.
  return {onPick ? onPick(offer) : std::ranges::min(offer)};
}

Task<InputResult> ScriptedPlayer::Reply(InputResult reply) {
  // The reply was settled when the request came; only its delivery is late. With 0 frames it is
  // ready without a wait.
  for (int frame = 0; frame < thinkingFrames; ++frame) co_await NextFrame();
  co_return reply;
}

}  // namespace marma::testing
