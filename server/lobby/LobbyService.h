#pragma once

#include "platform/services/LobbyRecords.h"
#include "server/api/Api.h"

namespace marma::server {

/// The lobby, locked for this transaction; refuses a caller who is not in it.
Lobby LockLobbyAsMember(Call& call, const std::string& lobbyId);

void AddLobbyRoutes(Api& api);

}  // namespace marma::server
