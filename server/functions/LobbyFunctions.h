#pragma once

#include "server/api/Api.h"

namespace marma::server {

/// What a player brings into a match with the deck of that index.
using MatchDataBuilder = std::function<Json(Transaction& db, const std::string& playerId, int deckIndex)>;

void AddLobbyFunctions(Api& api, MatchDataBuilder buildMatchData);

}  // namespace marma::server
