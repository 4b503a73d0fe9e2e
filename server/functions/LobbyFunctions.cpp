/*
 * Refreshes the match data kept with each player of a lobby, at the request of one of its members.
 * The lobby is fetched under lock first. Each player's deck index then goes to the injected
 * builder, whose JSON is compressed and stored under one key.
 */
#include "server/functions/LobbyFunctions.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"
#include "server/lobby/LobbyService.h"
#include "server/store/Lobbies.h"

namespace marma::server {
namespace {

/// One player's nonsense must not stop the other's match, so it means the first deck.
int DeckIndexOf(const LobbyPlayer& player) {
  return ParseInt(player.Value("DeckIndex").value_or("")).value_or(0);
}

}  // namespace

void AddLobbyFunctions(Api& api, MatchDataBuilder buildMatchData) {
  api.Function("Module_Lobby", "UpdatePlayersDataModified", [buildMatchData](Call& call) {
    Lobby lobby = LockLobbyAsMember(call, call.Argument<std::string>("lobbyId"));
    for (LobbyPlayer& player : lobby.players) {
      const Json matchData = buildMatchData(call.db, player.id, DeckIndexOf(player));
      // Replaces what an earlier call stored under this key, so calling again after a deck change
      // is enough to update it.
      player.data[kPlayerMatchDataKey] = {JsonCompressor::CompressAndEncode(matchData.Dump()), LobbyVisibility::Member};
      lobbies::UpdatePlayer(call.db, lobby.id, player);
    }
    return Json::Object();
  });
}

}  // namespace marma::server
