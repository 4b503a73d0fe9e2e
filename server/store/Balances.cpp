#include "server/store/Balances.h"

namespace marma::server::balances {

void Change(Transaction& db, std::string_view playerId, std::string_view currencyId, int change,
            std::string_view reason, Time now) {
  if (change == 0) return;
  if (change > 0) {
    // The row proposed for a new balance is the change itself, which the balance's check accepts.
    db.Later(R"(INSERT INTO balances (player_id, currency_id, balance) VALUES (?, ?, ?)
                ON CONFLICT (player_id, currency_id) DO UPDATE SET balance = balances.balance + excluded.balance)",
             playerId, currencyId, change);
  } else {
    db.Later("UPDATE balances SET balance = balance + ? WHERE player_id = ? AND currency_id = ?", change, playerId,
             currencyId);
  }
  // The amount is found through the balance, so that taking from one that does not exist fails on the ledger's
  // NOT NULL instead of writing an entry that no balance follows.
  db.Later(R"(INSERT INTO ledger (player_id, entry, currency_id, amount, reason, happened_at)
              VALUES (?, (SELECT COALESCE(MAX(entry), 0) + 1 FROM ledger WHERE player_id = ?), ?,
                      (SELECT ? FROM balances WHERE player_id = ? AND currency_id = ?), ?, ?))",
           playerId, playerId, currencyId, change, playerId, currencyId, reason, now);
}

std::vector<Time> TimesOf(Transaction& db, std::string_view playerId, std::string_view reason, Time since) {
  return db.All<Time>("SELECT happened_at FROM ledger WHERE player_id = ? AND reason = ? AND happened_at >= ?",
                      playerId, reason, since);
}

}  // namespace marma::server::balances
