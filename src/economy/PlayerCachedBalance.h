#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/EconomyRecords.h"

namespace marma {

/// The last that the server said of each currency.
class PlayerCachedBalance {
 public:
  /// 0 for a currency that was never heard of.
  int GetCurrency(std::string_view currencyId) const;
  std::optional<PlayerBalance> TryGetCurrencyDetails(std::string_view currencyId) const;

  int Coins() const { return GetCurrency("COIN"); }
  int Gems() const { return GetCurrency("GEM"); }
  int Tickets() const { return GetCurrency("TICKET"); }
  int Tifo() const { return GetCurrency("TIFO"); }

  void UpdatePlayerBalance(const std::optional<GetBalancesResult>& reply);
  void SetTickets(int tickets) { _cachedBalancesDict["TICKET"] = {"TICKET", tickets}; }

 private:
  std::map<std::string, PlayerBalance, std::less<>> _cachedBalancesDict;
};

}  // namespace marma
