#pragma once

#include "server/store/Database.h"

/// What a player earns with time and play: the ticket refill, the daily streak and the objectives.
namespace marma::server::progress {

struct TicketClock {
  /// The next ticket is due one cool-down after this.
  Time countingSince;
  bool lastChangeWasRefill = false;
};

struct StoredTickets {
  int count = 0;
  /// None for whoever has never had a clock.
  std::optional<TicketClock> clock;
};

/// The tickets in the balance of that currency, and their clock, in one look.
StoredTickets FindTickets(Transaction& db, std::string_view playerId, std::string_view currencyId);
void Save(Transaction& db, std::string_view playerId, const TicketClock& clock);

struct Streak {
  int daysClaimed = 0;
  Time lastClaim;
};

std::optional<Streak> FindStreak(Transaction& db, std::string_view playerId);
void Save(Transaction& db, std::string_view playerId, const Streak& streak);

/// One objective of the daily or the weekly set, in the period that began at `periodStart`.
struct ObjectiveKey {
  int category = 0;
  int slot = 0;
  Time periodStart;
};

struct ObjectiveProgress {
  int value = 0;
  bool claimed = false;
  Time advancedAt;
};

/// Progress made in an earlier period counts as none.
ObjectiveProgress ProgressOf(Transaction& db, std::string_view playerId, const ObjectiveKey& key);
void Save(Transaction& db, std::string_view playerId, const ObjectiveKey& key, const ObjectiveProgress& progress);

}  // namespace marma::server::progress
