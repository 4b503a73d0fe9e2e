/*
 * Turns a player's hand into the request to choose a card, giving each distinct card a play state.
 * The states are worked out when the request is built, so it must be built anew once the match has
 * moved on. The request for a single card falls back on the normal one, so that a player is not
 * left with nothing to choose.
 */
#include "rules/MatchHelper.h"

#include "foundation/MasterManagerSO.h"
#include "platform/core/Log.h"
#include "rules/CardsSosList.h"
#include "rules/effects/EffectFactory.h"

namespace marma::MatchHelper {
namespace {

CardPlayState PlayState(int cardId, const ConditionContext& match, bool chainableOnly) {
  const ActionCardSO& card = MasterManagerSO::GetActionCardSo(cardId);
  // This comes before the condition, so a card that cannot be chained is refused even if its
  // condition holds.
  if (chainableOnly && !card.chainable) return CardPlayState::NotPlayable;
  const IEffect& effect = EffectFactory::GetEffect(card.effect);
  if (!effect.HasCondition()) return CardPlayState::Playable;
  // A condition that fails does not block the card here. `NetworkMatch::Resolve` asks again when
  // the effect's turn comes.
  return effect.CheckCondition(match) ? CardPlayState::Activated : CardPlayState::NotActivated;
}

}  // namespace

ChooseCardFromHandRequest CreateChooseCardRequest(int playerId, const MatchState& state,
                                                  const PlayersNetworkVariable& players, bool chainableOnly,
                                                  bool skippable) {
  const ConditionContext match{.owner = playerId, .state = state, .players = players, .inHand = true};
  ChooseCardFromHandRequest request{.isSkippable = skippable};
  // A hand of A, A and B gives two entries, with counts of 2 and 1.
  for (const auto& [card, copies] : players.GetPlayer(playerId).hand.CardCountDict()) {
    request.cardsInput.push_back({card, copies, PlayState(card, match, chainableOnly)});
  }
  return request;
}

ChooseCardFromHandRequest CreateChooseCardRequestOneCardOnly(int playerId, const MatchState& state,
                                                             const PlayersNetworkVariable& players, bool chainableOnly,
                                                             int requestedCardId) {
  ChooseCardFromHandRequest request{.isSkippable = false};
  for (const auto& [card, copies] : players.GetPlayer(playerId).hand.CardCountDict()) {
    // The forced card is playable outright: neither its condition nor `chainableOnly` is looked
    // at.
    request.cardsInput.push_back(
        {card, copies, card == requestedCardId ? CardPlayState::Playable : CardPlayState::NotPlayable});
  }
  if (request.HasPlayableCard()) return request;

  Log::Warning("Player {0} does not have the requested Card {1}, Reverting to normal Request!!", playerId,
               requestedCardId);
  return CreateChooseCardRequest(playerId, state, players, chainableOnly, /*skippable=*/true);
}

}  // namespace marma::MatchHelper
