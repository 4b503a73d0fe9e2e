#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/InventoryManager.h"
#include "economy/PlayerCachedBalance.h"
#include "economy/records/EndMatchResult.h"
#include "economy/records/TicketData.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace marma {

struct MatchState;

/// The game's one door to the player's economy. It decides no balance: it asks the server, keeps the answer, and
/// raises the events that screens redraw from.
namespace EconomyManager {

InventoryManager& InventoryManagerInstance();
const PlayerCachedBalance& PlayerCachedBalances();

/// Ends every balance refresh, with no balances after one that failed. The cache is updated just after.
Event<const std::optional<GetBalancesResult>&>& BalanceRefreshed();
Event<const TicketData&>& TicketsDataRefreshed();
Event<const TicketData&>& TicketConsumed();
/// May come more than once for one refresh.
Event<>& InventoryRefreshed();

Task<> RefreshEconomyConfiguration();
Task<> RefreshInventory();
Task<GetBalancesResult> GetEconomyBalances();
/// Fails only if the second attempt after a rate limit does.
Task<> RefreshCurrencyBalances(bool containsTicket);

/// The server adds the tickets that time has earned before it answers.
Task<TicketData> RefreshTicketStatus();
/// The same, announced with `TicketsDataRefreshed`.
Task<> RefreshTicket();
Task<TicketData> ConsumeTicket();

/// Has the server settle a match. One result for each player, by player index.
Task<std::vector<EndMatchResult>> EndMatch(const MatchState& matchState, int concedeId);

/// Makes the purchase and refreshes what it changed. A failure shows its popup and is then passed on.
Task<MakeVirtualPurchaseResult> MakeVirtualPurchase(std::string purchaseId);
void CheckAndReportSpentCoins(const MakeVirtualPurchaseResult& result);
/// Asks the server for a grant, and shows the reward popup if it is given.
Task<> AddCurrency(std::string currencyID, int amount);

// Look-ups in the configuration that start-up fetched. What it lacks is null, or none.
const VirtualPurchaseDefinition* GetVirtualPurchaseDefinition(std::string_view purchaseId);
inline const VirtualPurchaseDefinition* GetAvailableVirtualPurchase(std::string_view purchaseId) {
  return GetVirtualPurchaseDefinition(purchaseId);
}
std::optional<int> GetVirtualPurchasePrice(std::string_view purchaseId, std::string_view currencyId);
std::optional<int> GetVirtualPurchaseRewardPrice(std::string_view purchaseId, std::string_view currencyId);
const std::vector<RealMoneyPurchaseDefinition>& GetRealMoneyPurchases();
const RealMoneyPurchaseDefinition* GetRealMoneyPurchaseByStoreID(std::string_view storeProductId);

}  // namespace EconomyManager
}  // namespace marma
