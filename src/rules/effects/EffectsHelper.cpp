/*
 * Builds the steps of card effects on one pattern: change the player's cards, then hand the result
 * of that change to the participant to show. Steps that need a choice are coroutines, which make
 * an offer, wait for the player's input and return or apply the answer. They take the match
 * context by value, because they go on after the caller's expression has ended. `kNone` means no
 * card, both as an empty slot and as an answer.
 */
#include "rules/effects/EffectsHelper.h"

#include <algorithm>

#include "foundation/MasterManagerSO.h"
#include "platform/core/ExtensionMethods.h"
#include "rules/MatchHelper.h"
#include "rules/PlayerInput.h"

namespace marma::EffectsHelper {
namespace {

constexpr int kOfferSize = 3;

void MoveBallTrail(const EffectContext& match, int field, PlayerMatchItem target) {
  match.Participant(match.owner)
      .ActivateCard({.cardId = match.item.cardId,
                     .field = field,
                     .dissolve = true,
                     .containsBall = true,
                     .playerMatchItem = target});
}

// Slots without a card hold `kNone`, which is skipped before the catalogue is asked for a class.
int CountOfClass(std::span<const int> cards, CardClass cardClass) {
  return static_cast<int>(std::ranges::count_if(
      cards, [cardClass](int card) { return card != kNone && MasterManagerSO::GetCardClass(card) == cardClass; }));
}

// The graveyard is counted after the discard, so the counts shown already include these cards.
void Discard(const EffectContext& match, int player, const std::vector<int>& cardIds) {
  NetworkPlayerData& cards = match.Cards(player);
  const std::vector<int> discarded = cards.DiscardFromHand(cardIds);
  match.Participant(player).DiscardFromHand(cards.graveyard.GetCardsCountArray(), discarded);
}

}  // namespace

void MoveBallTrail(const EffectContext& match, PlayerMatchItem target) {
  MoveBallTrail(match, match.item.field, target);
}

AddCardsToHandRequest DrawCards(const EffectContext& match, int player, int count) {
  AddCardsToHandRequest drawn = match.Cards(player).DrawCards(count);
  // With nothing drawn, neither the trail nor the draw is shown, but the empty request is still
  // returned for callers to inspect.
  if (!drawn.cardsToAdd.empty()) {
    MoveBallTrail(match, {player, eMatchItems::Deck});
    match.Participant(player).DrawCard(drawn, /*ignoreQueue=*/false);
  }
  return drawn;
}

void CopyCard(const EffectContext& match, int cardId) {
  match.Participant(match.owner).CopyCard(match.Cards(match.owner).AddCardsToHandAndCheckHandLimit({cardId}));
}

void TakeCardHelper(const EffectContext& match, int playerToTakeId, int playerToTakeFromId, int cardToSteal) {
  // The card leaves one hand before it enters the other, and the hand limit checked is the
  // taker's.
  match.Cards(playerToTakeFromId).hand.Remove(cardToSteal);
  const AddCardsToHandRequest taken = match.Cards(playerToTakeId).AddCardsToHandAndCheckHandLimit({cardToSteal});
  MoveBallTrail(match, {playerToTakeFromId, eMatchItems::Hand});
  match.Participant(playerToTakeId).TakeCard(taken);
}

void TakeRandomCard(const EffectContext& match) {
  const CardClassList& hand = match.Cards(match.opponent).hand;
  if (!hand.Empty()) TakeCardHelper(match, match.owner, match.opponent, ExtensionMethods::GetRandomItem(hand.Cards()));
}

Task<int> PickCard(EffectContext match, int chooser, PlayerMatchItem place, eChooseCardReason reason) {
  const NetworkPlayerData& cards = match.Cards(place.playerId);
  // This refers to the live pile, so it is read only before the wait; the request keeps its own
  // random selection.
  const std::vector<int>& pile = place.item == eMatchItems::Deck ? cards.deck : cards.hand.Cards();
  if (pile.empty()) co_return kNone;

  const ChooseCardFromChoicesRequest request{ExtensionMethods::RandomNumberOfCards(pile, kOfferSize), place, reason};
  MoveBallTrail(match, place);
  co_return co_await PlayerInput::ChooseCardFromChoices(match.Participant(chooser), request);
}

// Callers use the result as an index into the configuration's whole list of options, not as a
// position among those offered.
Task<int> PickOption(EffectContext match, eChoiceType choiceType) {
  const std::vector<int> offer = match.config.GetThreeRandomChoices(choiceType, kOfferSize);
  MoveBallTrail(match, {match.owner, eMatchItems::Choices});
  co_return co_await PlayerInput::ChooseFromChoices(match.Participant(match.owner), choiceType, offer);
}

Task<> DiscardCardsFromHand(EffectContext match, int player, int count) {
  for (int round = 0; round < count; ++round) {
    const int card = co_await PickCard(match, player, {player, eMatchItems::Hand}, eChooseCardReason::Discard);
    if (card == kNone) break;
    // Discarding before the next round keeps this card out of the next offer. With a count of 3
    // and two cards in hand, the third pick gives `kNone` and the loop ends.
    Discard(match, player, {card});
  }
}

void DiscardCardsFromOpponent(const EffectContext& match, int count) {
  const std::vector<int> cards = ExtensionMethods::RandomNumberOfCards(match.Cards(match.opponent).hand.Cards(), count);
  if (cards.empty()) return;
  MoveBallTrail(match, {match.opponent, eMatchItems::Hand});
  Discard(match, match.opponent, cards);
}

Task<> PlayAnotherCard(EffectContext match) {
  // Stepping aside comes first, since the next card needs the played slot. It happens even if the
  // hand is empty or the player declines.
  match.MoveCardToProperField(match.owner, kPlayedSlot, kAsideSlot);
  if (match.Cards(match.owner).hand.Empty()) co_return;

  // `match.item` still names the slot that the card has left, so the trail is given the new one.
  MoveBallTrail(match, kAsideSlot, {match.owner, eMatchItems::Hand});
  const ChooseCardFromHandRequest request = MatchHelper::CreateChooseCardRequest(
      match.owner, match.state, match.players, /*chainableOnly=*/true, /*skippable=*/true);
  const int card = co_await PlayerInput::ChooseCardFromHand(match.Participant(match.owner), request);
  if (card == kNone) co_return;

  match.PlayCard(match.owner, card, /*faceUp=*/true);
  // The queue is told the slot and not the card, so the card has to be played into it beforehand.
  match.AddCardToQueue(match.owner, kPlayedSlot);
  co_await NextFrame();
}

bool AnyOfClass(std::span<const int> cards, CardClass cardClass) {
  return CountOfClass(cards, cardClass) > 0;
}

int GetTotalPlayerCardFromClass(const ConditionContext& match, CardClass cardClass) {
  const NetworkPlayerData& cards = match.OwnCards();
  // A card on the field has counted itself, so one is taken off; this presumes that it belongs to
  // the class asked about. With two such cards on the field and one in the graveyard, the result
  // is 2 - 1 + 1 = 2, or 3 if the asking card is still in hand.
  const int onField = CountOfClass(cards.field, cardClass) - (match.inHand ? 0 : 1);
  return std::max(onField, 0) + cards.graveyard.GetClassCount(cardClass);
}

// Counted back from the turn index, not from the last state: the next turn's may exist already.
bool IsOnAStreak(const ConditionContext& match) {
  const int turn = match.state.currentTurnIndex;
  const auto wasRight = [&](int index) { return match.state.turnStates.at(index).AnsweredCorrectly(match.owner); };
  // The first test keeps the indexes from going below zero, so turns 0 and 1 are never a streak.
  // Turn 5 looks at turns 4 and 3.
  return turn >= 2 && wasRight(turn - 1) && wasRight(turn - 2);
}

}  // namespace marma::EffectsHelper
