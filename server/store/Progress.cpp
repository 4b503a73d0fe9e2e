/*
 * Loads and stores a player's wallet, daily streak and objectives. The finders turn rows into
 * plain structs, and each Save puts off one upsert with Later, overwriting the row under its key
 * with the values given. Nothing is added up in SQL, so callers must save the full new state and
 * not a difference.
 */
#include "server/store/Progress.h"

namespace marma::server::progress {

Wallet FindWallet(Transaction& db, std::string_view playerId) {
  Wallet wallet;
  // One statement reads two tables, each half filling the other's columns with NULL. A balance of
  // 3 comes as (currency, 3, NULL, NULL) and the clock as (NULL, NULL, time, flag), so the column
  // that is set tells which kind of row it is.
  for (auto& [currencyId, balance, countingSince, wasRefill] :
       db.All<std::optional<std::string>, std::optional<int>, std::optional<Time>, std::optional<bool>>(
           R"(SELECT currency_id, balance, NULL, NULL FROM balances WHERE player_id = ?
              UNION ALL SELECT NULL, NULL, counting_since, was_refill FROM ticket_clocks WHERE player_id = ?)",
           playerId, playerId)) {
    // The table's CHECK keeps a balance from 0 to 2147483647, which fits an int.
    if (currencyId) wallet.balances.emplace(std::move(*currencyId), balance.value());
    if (countingSince) wallet.ticketClock = TicketClock{*countingSince, wasRefill.value_or(false)};
  }
  return wallet;
}

void Save(Transaction& db, std::string_view playerId, const TicketClock& clock) {
  db.Later(R"(INSERT INTO ticket_clocks (player_id, counting_since, was_refill) VALUES (?, ?, ?)
              ON CONFLICT (player_id)
              DO UPDATE SET counting_since = excluded.counting_since, was_refill = excluded.was_refill)",
           playerId, clock.countingSince, clock.lastChangeWasRefill);
}

std::optional<Streak> FindStreak(Transaction& db, std::string_view playerId) {
  const auto row = db.One<int, Time>("SELECT days_claimed, claimed_at FROM streaks WHERE player_id = ?", playerId);
  if (!row) return std::nullopt;
  // Fills Streak by position, so the selected columns must keep the order of its fields.
  return std::make_from_tuple<Streak>(*row);
}

void Save(Transaction& db, std::string_view playerId, const Streak& streak) {
  db.Later(R"(INSERT INTO streaks (player_id, days_claimed, claimed_at) VALUES (?, ?, ?)
              ON CONFLICT (player_id)
              DO UPDATE SET days_claimed = excluded.days_claimed, claimed_at = excluded.claimed_at)",
           playerId, streak.daysClaimed, streak.lastClaim);
}

std::vector<ObjectiveProgress> ProgressOf(Transaction& db, std::string_view playerId,
                                          std::span<const ObjectiveKey> keys) {
  // A player has a row for each slot of each category, which holds its newest period.
  const auto rows = db.All<int, int, Time, int, bool, Time>(
      "SELECT category, slot, period_start, progress, claimed, advanced_at FROM objectives WHERE player_id = ?",
      playerId);
  std::vector<ObjectiveProgress> progress;
  for (const ObjectiveKey& key : keys) {
    // The period is part of the match, so a row left from an earlier period is passed over like a
    // missing one.
    const auto row = std::ranges::find_if(rows, [&](const auto& row) {
      return std::tie(std::get<0>(row), std::get<1>(row), std::get<2>(row)) ==
             std::tie(key.category, key.slot, key.periodStart);
    });
    // One entry is added per key, so the answer lines up with `keys` by index. Without a matching
    // row it is zero, unclaimed and last advanced at the start of the period.
    progress.push_back(row == rows.end() ? ObjectiveProgress{.advancedAt = key.periodStart}
                                         : ObjectiveProgress{std::get<3>(*row), std::get<4>(*row), std::get<5>(*row)});
  }
  return progress;
}

// The period is not in the table's key, so the first save of a new period overwrites the old
// period's row. The update does not compare periods: the last save wins.
void Save(Transaction& db, std::string_view playerId, const ObjectiveKey& key, const ObjectiveProgress& progress) {
  db.Later(R"(INSERT INTO objectives (player_id, category, slot, period_start, progress, claimed, advanced_at)
              VALUES (?, ?, ?, ?, ?, ?, ?)
              ON CONFLICT (player_id, category, slot)
              DO UPDATE SET period_start = excluded.period_start, progress = excluded.progress,
                            claimed = excluded.claimed, advanced_at = excluded.advanced_at)",
           playerId, key.category, key.slot, key.periodStart, progress.value, progress.claimed, progress.advancedAt);
}

}  // namespace marma::server::progress
