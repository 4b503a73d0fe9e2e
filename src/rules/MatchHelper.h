#pragma once

#include "rules/MatchMessages.h"
#include "rules/MatchState.h"
#include "rules/NetworkPlayerData.h"

/// Builds the requests that offer a player the cards in the hand.
namespace marma::MatchHelper {

/// Offers each distinct card, marked with whether its condition holds right now.
ChooseCardFromHandRequest CreateChooseCardRequest(int playerId, const MatchState& state,
                                                  const PlayersNetworkVariable& players, bool chainableOnly,
                                                  bool skippable);

/// Forces one card, as the tutorial does. A hand without it gets the normal request.
ChooseCardFromHandRequest CreateChooseCardRequestOneCardOnly(int playerId, const MatchState& state,
                                                             const PlayersNetworkVariable& players, bool chainableOnly,
                                                             int requestedCardId);

}  // namespace marma::MatchHelper
