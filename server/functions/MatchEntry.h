#pragma once

#include "server/api/Call.h"
#include "server/economy/EconomyContent.h"

namespace marma::server {

enum class Entry { Entered, NoTicket, NoSuchMatch };

/// Enters the caller into a lobby's match and charges what it costs, once. The first player to enter opens the match,
/// which freezes who plays, its kind and what it pays.
Entry EnterMatch(const EconomyContent& economy, Call& call, const std::string& lobbyId);

}  // namespace marma::server
