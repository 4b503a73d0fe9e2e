#pragma once

#include <span>

#include "rules/effects/IEffect.h"

/// The steps that card effects are built from. Each changes the match and shows the change; an empty hand or deck is
/// never an error, the step just has less to do.
namespace marma::EffectsHelper {

/// Sends the ball from the resolving card to the place it is about to touch.
void MoveBallTrail(const EffectContext& match, PlayerMatchItem target);

/// Draws for a player, and returns what came out of the deck.
AddCardsToHandRequest DrawCards(const EffectContext& match, int player, int count);

/// A new copy of a card arrives in the owner's hand.
void CopyCard(const EffectContext& match, int cardId);

/// A card changes hands.
void TakeCardHelper(const EffectContext& match, int playerToTakeId, int playerToTakeFromId, int cardToSteal);

/// The owner takes a random card of the opponent's hand.
void TakeRandomCard(const EffectContext& match);

/// `chooser` picks among up to three random cards of a hand or a deck; `kNone` when it is empty.
Task<int> PickCard(EffectContext match, int chooser, PlayerMatchItem place, eChooseCardReason reason);

/// The owner picks among three of the match configuration's options, and gets the index of the one picked.
Task<int> PickOption(EffectContext match, eChoiceType choiceType);

/// A player discards `count` cards, picking each.
Task<> DiscardCardsFromHand(EffectContext match, int player, int count);

/// The opponent discards `count` random cards.
void DiscardCardsFromOpponent(const EffectContext& match, int count);

/// The resolving card steps aside, and its owner may play a chainable card in its place.
Task<> PlayAnotherCard(EffectContext match);

bool AnyOfClass(std::span<const int> cards, CardClass cardClass);

/// The owner's cards of a class on the field and in the graveyard, not counting the card that asks.
int GetTotalPlayerCardFromClass(const ConditionContext& match, CardClass cardClass);

/// Whether the owner answered the last two questions correctly, won or not.
bool IsOnAStreak(const ConditionContext& match);

}  // namespace marma::EffectsHelper
