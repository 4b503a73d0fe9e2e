#pragma once

#include <map>

#include "server/store/Database.h"

/// What a player earns with time and play: the ticket refill, the daily streak and the objectives.
namespace marma::server::progress {

struct TicketClock {
  /// The next ticket is due one cool-down after this.
  Time countingSince;
  bool lastChangeWasRefill = false;
};

struct Wallet {
  /// Only the currencies that the player has ever held.
  std::map<std::string, int, std::less<>> balances;
  /// None for whoever has never had a clock.
  std::optional<TicketClock> ticketClock;

  /// None of a currency never held.
  int Balance(std::string_view currencyId) const {
    const auto held = balances.find(currencyId);
    return held == balances.end() ? 0 : held->second;
  }
};

/// Every balance of the player and the tickets' clock, in one look.
Wallet FindWallet(Transaction& db, std::string_view playerId);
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

/// The progress of each of those objectives, in one read. Progress made in an earlier period counts as none.
std::vector<ObjectiveProgress> ProgressOf(Transaction& db, std::string_view playerId,
                                          std::span<const ObjectiveKey> keys);
void Save(Transaction& db, std::string_view playerId, const ObjectiveKey& key, const ObjectiveProgress& progress);

}  // namespace marma::server::progress
