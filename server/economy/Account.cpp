/*
 * Changes one player's currencies, tickets and items inside a transaction, writing each change to
 * the store and to the wallet kept in memory. Tickets grow with time: `TicketsAsOfNow` works out
 * what has come due, and `RefillTickets` stores it. `Grant` and `Pay` send currencies through
 * `ChangeBalance`, which settles the tickets before it touches them. Everything else is an item,
 * kept either as one counted entry or as one entry per copy.
 */
#include "server/economy/Account.h"

#include "server/store/Balances.h"
#include "server/store/Crypto.h"
#include "server/store/Inventory.h"
#include "server/store/Progress.h"

namespace marma::server {
namespace {

constexpr std::string_view kTicket = "TICKET";

}  // namespace

Account::Account(const EconomyContent& economy, Transaction& db, std::string playerId, Time now)
    : _economy(economy), _db(db), _playerId(std::move(playerId)), _now(now) {}

std::vector<PlayerBalance> Account::Balances() const {
  std::vector<PlayerBalance> held;
  for (const auto& [currencyId, balance] : Holdings().balances) {
    held.push_back({currencyId, currencyId == kTicket ? TicketsAsOfNow().Count() : balance});
  }
  return held;
}

// Works out the tickets earned since the clock started, without writing. With 5 as the maximum, a
// cool-down of 600 seconds, 2 stored and 1500 seconds gone, the room is 3 and 2 are due. The clock
// moves on by 1200 seconds, so the other 300 count towards the next ticket.
Account::TicketStock Account::TicketsAsOfNow() const {
  const std::chrono::seconds coolDown(_economy.tickets.coolDownSeconds);
  // Whoever has no clock yet has been waiting since 1970.
  const progress::Wallet& wallet = Holdings();
  TicketStock stock{.stored = wallet.Balance(kTicket), .clock = wallet.ticketClock.value_or(progress::TicketClock{})};
  // A grant can lift the stock above the maximum. The room is then 0, so nothing comes due and
  // nothing is taken away.
  const int room = std::max(_economy.tickets.maxTickets - stock.stored, 0);
  // Clamped as a 64-bit number before the cast, since a wait since 1970 could yield more than fits
  // an `int`. A clock ahead of now gives 0.
  stock.due = static_cast<int>(std::clamp<std::int64_t>((_now - stock.clock.countingSince) / coolDown, 0, room));
  // A full stock earns nothing towards the next ticket.
  stock.clock.countingSince =
      stock.due == room ? _now : std::min(stock.clock.countingSince + stock.due * coolDown, _now);
  stock.clock.lastChangeWasRefill |= stock.due > 0;
  return stock;
}

Account::TicketStock Account::RefillTickets() {
  if (_refilled) return *_refilled;
  TicketStock stock = TicketsAsOfNow();
  if (stock.due > 0) {
    // Calls `Record` and not `ChangeBalance`, which would call this method again before
    // `_refilled` is set and never end.
    Record(std::string(kTicket), stock.due, "refill");
    SaveClock(stock.clock);
  }
  // As a second look at the database would find it.
  stock.stored += std::exchange(stock.due, 0);
  _refilled = stock;
  return stock;
}

TicketData Account::Tickets() {
  const auto [maxTickets, coolDown] = _economy.tickets;
  const TicketStock stock = RefillTickets();
  TicketData status{.currentTickets = stock.Count(),
                    .maxTickets = maxTickets,
                    .ticketCoolDown = coolDown,
                    .incrementedFromTime = stock.clock.lastChangeWasRefill};
  // A stock below the maximum has waited less than one cool-down, so the remaining time is at
  // least a second. With 3 of 5 tickets, a cool-down of 600 and 250 seconds waited, the next
  // ticket takes 350 seconds and both take 350 + 600 = 950.
  if (const int missing = maxTickets - stock.Count(); missing > 0) {
    const auto waited = std::chrono::floor<std::chrono::seconds>(_now - stock.clock.countingSince);
    status.remainingTime = coolDown - static_cast<int>(waited.count());
    status.remainingTimeForAllTickets = status.remainingTime + (missing - 1) * coolDown;
  }
  return status;
}

const progress::Wallet& Account::Holdings() const {
  if (!_wallet) _wallet = progress::FindWallet(_db, _playerId);
  return *_wallet;
}

void Account::Record(const std::string& currencyId, int change, std::string_view reason) {
  balances::Change(_db, _playerId, currencyId, change, reason, _now);
  // A wallet looked at later finds the change in the database. Should the change fail, so does the transaction.
  if (_wallet && change != 0) _wallet->balances[currencyId] += change;
}

void Account::SaveClock(const progress::TicketClock& clock) {
  progress::Save(_db, _playerId, clock);
  if (_wallet) _wallet->ticketClock = clock;
}

void Account::ChangeBalance(const std::string& currencyId, int change, std::string_view reason) {
  if (currencyId != kTicket) return Record(currencyId, change, reason);
  // The refill comes first, so that time already waited is paid at the old stock. A full stock has
  // its clock at now, so spending one ticket starts a whole cool-down instead of earning it back
  // at once. The new clock takes over only the time, which drops the mark of a refill.
  SaveClock(progress::TicketClock{RefillTickets().clock.countingSince});
  Record(currencyId, change, reason);
  // The kept stock no longer matches the balance, so the next look works it out again.
  _refilled.reset();
}

int Account::Copies(std::string_view itemId) const {
  const auto instance = inventory::Find(_db, _playerId, itemId);
  return instance ? instance->count : 0;
}

bool Account::CanUse(std::string_view itemId, eItemType type) const {
  return ItemTypeOf(itemId) == type && (IsDefaultItem(itemId) || Copies(itemId) > 0);
}

// Counts whatever `Pay` can take: tickets with those that came due, a currency's balance, the
// count of a stacked item, or the number of separate entries.
int Account::Held(const std::string& id) {
  if (id == kTicket) return RefillTickets().Count();
  if (_economy.IsCurrency(id)) return Holdings().Balance(id);
  return Stacks(id) ? Copies(id) : static_cast<int>(inventory::IdsOf(_db, _playerId, id).size());
}

Rewards Account::Grant(const std::vector<ItemQuantity>& gifts, std::string_view reason) {
  Rewards given;
  for (const ItemQuantity& gift : gifts) {
    if (gift.amount <= 0) continue;
    if (_economy.IsCurrency(gift.id)) {
      // Cuts the gift so that the sum still fits. With 2,147,483,000 held, a gift of 1000 gives
      // 647, and the reply says 647.
      const int amount = std::min(gift.amount, std::numeric_limits<std::int32_t>::max() - Held(gift.id));
      ChangeBalance(gift.id, amount, reason);
      given.currency.push_back({gift.id, amount});
    } else {
      given.inventory.push_back({gift.id, gift.amount, AddItems(gift)});
    }
  }
  return given;
}

void Account::GrantToken(const TokenDetails& token) {
  inventory::Add(_db, _playerId, {.id = RandomId(), .definitionId = token.tokenId, .details = ToJson(token)}, _now);
}

// Looks at all the costs before taking the first, so a refusal needs no undoing. Each cost is
// compared with the holding on its own, so `costs` must name an id only once and with a positive
// amount, as `CheckQuantities` demands of the catalogue.
std::optional<Costs> Account::Pay(const std::vector<ItemQuantity>& costs, std::string_view reason) {
  if (std::ranges::any_of(costs, [this](const ItemQuantity& cost) { return Held(cost.id) < cost.amount; }))
    return std::nullopt;

  Costs paid;
  for (const ItemQuantity& cost : costs) {
    if (_economy.IsCurrency(cost.id)) {
      ChangeBalance(cost.id, -cost.amount, reason);
      paid.currency.push_back({cost.id, cost.amount});
    } else {
      paid.inventory.push_back({cost.id, cost.amount, RemoveItems(cost)});
    }
  }
  return paid;
}

std::vector<std::string> Account::AddItems(const ItemQuantity& items) {
  if (Stacks(items.id)) {
    // The item's own id serves as the entry's id, so all copies share it. The type can be
    // dereferenced because `CheckPrices` has matched every configured item with its type.
    inventory::Add(_db, _playerId, {items.id, std::string(NameOf(*ItemTypeOf(items.id))), items.amount}, _now);
    return {items.id};
  }
  // The amount must not be negative, as it becomes the size of the vector. `Grant` has skipped
  // such gifts.
  std::vector<std::string> ids(items.amount);
  for (std::string& id : ids) {
    id = RandomId();
    inventory::Add(_db, _playerId, {id, items.id}, _now);
  }
  return ids;
}

std::vector<std::string> Account::RemoveItems(const ItemQuantity& items) {
  if (Stacks(items.id)) {
    inventory::Remove(_db, _playerId, items.id, items.amount);
    return {items.id};
  }
  auto oldest = inventory::IdsOf(_db, _playerId, items.id);
  // Relies on `Pay` having counted the entries: with fewer than the amount, `resize` would add
  // empty ids.
  oldest.resize(items.amount);
  for (const std::string& id : oldest) inventory::Remove(_db, _playerId, id, 1);
  return oldest;
}

}  // namespace marma::server
