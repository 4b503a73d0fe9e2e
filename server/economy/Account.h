#pragma once

#include "economy/records/TicketData.h"
#include "economy/records/TokenDetails.h"
#include "server/api/Call.h"
#include "server/economy/EconomyContent.h"
#include "server/store/Progress.h"

namespace marma::server {

inline ItemQuantity Amount(eCurrency currency, int amount) {
  return {std::string(NameOf(currency)), amount};
}

/// One player's currencies and items, for the length of a transaction that holds that player's lock.
/// Each `reason` is written to the ledger. The balances are read once and then kept, so nothing else in the
/// transaction may change them meanwhile.
class Account {
 public:
  Account(const EconomyContent& economy, Transaction& db, std::string playerId, Time now);
  /// The caller's.
  Account(const EconomyContent& economy, const Call& call) : Account(economy, call.db, call.playerId, call.now) {}

  /// Counts the tickets that have come due without storing them, so it serves a read-only transaction.
  std::vector<PlayerBalance> Balances() const;
  /// Brings the stock up to date first. A new player's is full.
  TicketData Tickets();

  /// Of a card, blueprint or cosmetic; none of a default.
  int Copies(std::string_view itemId) const;
  /// Whether the item is of that type, and free or owned.
  bool CanUse(std::string_view itemId, eItemType type) const;

  /// A balance stops at the largest 32-bit number; the result says what was really given.
  Rewards Grant(const std::vector<ItemQuantity>& gifts, std::string_view reason);
  void GrantToken(const TokenDetails& token);
  /// Takes all of the costs, or answers none and takes nothing.
  std::optional<Costs> Pay(const std::vector<ItemQuantity>& costs, std::string_view reason);

 private:
  struct TicketStock {
    int stored = 0;
    /// Earned by waiting, and not yet in the balance.
    int due = 0;
    progress::TicketClock clock;

    int Count() const { return stored + due; }
  };

  TicketStock TicketsAsOfNow() const;
  TicketStock RefillTickets();
  /// Read once, on first need, and kept as the account's own changes leave it.
  const progress::Wallet& Holdings() const;
  void ChangeBalance(const std::string& currencyId, int change, std::string_view reason);
  void Record(const std::string& currencyId, int change, std::string_view reason);
  void SaveClock(const progress::TicketClock& clock);
  int Held(const std::string& id);
  bool Stacks(const std::string& id) const { return _economy.prices.ItemsConfig().ContainsKey(id); }
  std::vector<std::string> AddItems(const ItemQuantity& items);
  std::vector<std::string> RemoveItems(const ItemQuantity& items);

  const EconomyContent& _economy;
  Transaction& _db;
  std::string _playerId;
  Time _now;
  mutable std::optional<progress::Wallet> _wallet;
  /// The stock as the last refill left it, until the tickets change again.
  std::optional<TicketStock> _refilled;
};

}  // namespace marma::server
