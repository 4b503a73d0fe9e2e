#pragma once

#include "server/store/Database.h"

/// What each player holds of each currency, and the ledger that explains it: a balance is the sum of its rows.
/// Balances are read with the tickets' clock, in one look, by `progress::FindWallet`.
namespace marma::server::balances {

/// The only way a balance changes. The database rejects a result below 0 or beyond 32 bits, and taking from a balance
/// that was never started. On PostgreSQL the change is sent with the transaction's next statement or its commit, and
/// fails that.
void Change(Transaction& db, std::string_view playerId, std::string_view currencyId, int change,
            std::string_view reason, Time now);

/// When the player's balances have changed for `reason`.
std::vector<Time> TimesOf(Transaction& db, std::string_view playerId, std::string_view reason, Time since);

}  // namespace marma::server::balances
