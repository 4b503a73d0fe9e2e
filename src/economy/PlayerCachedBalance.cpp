/*
 * Stores one record per currency id, overwritten as server replies arrive, and reads it back whole
 * or as an int.
 */
#include "economy/PlayerCachedBalance.h"

#include <algorithm>
#include <limits>

#include "foundation/EndOfWeekAnalytics.h"

namespace marma {

int PlayerCachedBalance::GetCurrency(std::string_view currencyId) const {
  using Limits = std::numeric_limits<int>;
  const auto details = TryGetCurrencyDetails(currencyId);
  // A balance beyond int's range stops at the limit instead of wrapping: 3,000,000,000 reads as
  // 2,147,483,647.
  return details ? static_cast<int>(std::clamp<std::int64_t>(details->balance, Limits::min(), Limits::max())) : 0;
}

std::optional<PlayerBalance> PlayerCachedBalance::TryGetCurrencyDetails(std::string_view currencyId) const {
  const auto found = _cachedBalancesDict.find(currencyId);
  if (found == _cachedBalancesDict.end()) return std::nullopt;
  return found->second;
}

void PlayerCachedBalance::UpdatePlayerBalance(const std::optional<GetBalancesResult>& reply) {
  if (!reply) return;
  for (const PlayerBalance& record : reply->balances) {
    // Currencies missing from the reply keep their earlier record; if an id occurs twice, the
    // later record stays.
    _cachedBalancesDict[record.currencyId] = record;
    if (record.currencyId == "COIN") EndOfWeekAnalytics::SetCurrentCoins(static_cast<float>(record.balance));
  }
}

}  // namespace marma
