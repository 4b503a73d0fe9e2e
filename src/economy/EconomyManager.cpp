/*
 * Fetches balances, tickets and inventory from the server, makes purchases, and publishes the
 * results through events. One State per run holds the events, the inventory mirror, the cached
 * balances and the popup handles, and the free functions work on it. Ticket replies go through
 * CacheTickets, which updates the cache before any ticket event is raised. Balance refreshes work
 * the other way round: the event comes first and the cache follows.
 */
#include "economy/EconomyManager.h"

#include <algorithm>

#include "economy/Utils.h"
#include "economy/records/CloudCodeManager.h"
#include "foundation/EndOfWeekAnalytics.h"
#include "platform/core/Runtime.h"
#include "platform/services/Services.h"
#include "shell/ScreenManager.h"
#include "shell/popups/PopupManager.h"

namespace marma::EconomyManager {
namespace {

constexpr int kBalancesPerPage = 100;
constexpr auto kTicketConsumedDelay = 1s;

struct State {
  Event<const std::optional<GetBalancesResult>&> balanceRefreshed;
  Event<const TicketData&> ticketsDataRefreshed;
  Event<const TicketData&> ticketConsumed;
  Event<> inventoryRefreshed;
  // The callback captures this State, so a State must stay where it was built. The event is
  // declared above the inventory so that it exists before the callback can be used and is
  // destroyed after it.
  InventoryManager inventory{[this] { inventoryRefreshed.Raise(); }};
  PlayerCachedBalance balances;
  // Grows with each ticket status cached, so a balance refresh can tell whether one arrived while
  // it waited.
  int ticketStatusesHeard = 0;
  PopupHandle notEnoughResourcesPopupRequest;
  PopupHandle showRewardPopup;
};

State& Economy() {
  return PerRun<State>();
}

EconomyClient& Service() {
  return Services::Get().economy;
}

Task<TicketData> CacheTickets(Task<TicketData> request) {
  const TicketData status = co_await request;
  Economy().balances.SetTickets(status.currentTickets);
  ++Economy().ticketStatusesHeard;
  co_return status;
}

template <class Entry>
std::optional<int> AmountOf(const std::vector<Entry>& entries, std::string_view id) {
  // Takes the first entry with this id and does not add up repeats: COIN 50 followed by COIN 30
  // gives 50. None means no such entry, which differs from an amount of 0.
  const auto found = std::ranges::find(entries, id, &Entry::id);
  return found == entries.end() ? std::nullopt : std::optional(found->amount);
}

Task<MakeVirtualPurchaseResult> PurchaseOrShowWhyNot(std::string purchaseId) {
  // EconomyError is caught ahead of the general handler, which would otherwise take it too and
  // show the other popup. Both rethrow, so the caller's refresh steps are skipped.
  try {
    co_return co_await Service().MakeVirtualPurchase(purchaseId);
  } catch (const EconomyError&) {
    PopupManager::Instance().EnqueueRequest(ePopupDetail::NotEnoughResources, Economy().notEnoughResourcesPopupRequest,
                                            {nullptr});
    throw;
  } catch (const std::exception&) {
    PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
    throw;
  }
}

void ShowRewardPopup(int amount) {
  PopupManager& popups = PopupManager::Instance();
  auto& request = Economy().showRewardPopup;
  // The request is built once and reused. Later grants only rewrite the text of its last element,
  // the message appended here.
  if (!request) {
    request = popups.GetNewPopupRequest(ePopupDetail::WinReward);
    if (!request) return;
    request->popupElements.emplace_back(PopupMessage{});
  }
  request->Message(request->popupElements.size() - 1).message = fmt::format("{0}+", amount);
  popups.EnqueueRequest(ePopupDetail::WinReward, request,
                        {[] { AppLifetime().Spawn(RefreshCurrencyBalances(false)); }});
}

}  // namespace

InventoryManager& InventoryManagerInstance() {
  return Economy().inventory;
}

const PlayerCachedBalance& PlayerCachedBalances() {
  return Economy().balances;
}

Event<const std::optional<GetBalancesResult>&>& BalanceRefreshed() {
  return Economy().balanceRefreshed;
}

Event<const TicketData&>& TicketsDataRefreshed() {
  return Economy().ticketsDataRefreshed;
}

Event<const TicketData&>& TicketConsumed() {
  return Economy().ticketConsumed;
}

Event<>& InventoryRefreshed() {
  return Economy().inventoryRefreshed;
}

Task<> RefreshEconomyConfiguration() {
  return Service().SyncConfiguration();
}

Task<> RefreshInventory() {
  // The mirror's refresh already raises this event through its callback, so listeners hear it
  // twice for one call and must tolerate that.
  co_await InventoryManagerInstance().RefreshInventory();
  InventoryRefreshed().Raise();
}

Task<GetBalancesResult> GetEconomyBalances() {
  return Service().GetBalances(kBalancesPerPage);
}

Task<> RefreshCurrencyBalances(bool containsTicket) {
  State& economy = Economy();
  // Must be read before the first wait, as it is compared after the last one.
  const int statusesBefore = economy.ticketStatusesHeard;
  std::optional<GetBalancesResult> reply;
  std::optional<std::chrono::seconds> retryAfter;
  try {
    reply = co_await GetEconomyBalances();
    // If this fails for a reason other than a rate limit, the balances already in the reply are
    // still published.
    if (containsTicket) co_await RefreshTicket();
  } catch (const std::exception& error) {
    const auto* refusal = dynamic_cast<const EconomyError*>(&error);
    if (refusal && refusal->IsRateLimited()) {
      // A handler cannot contain co_await, so the delay is only noted here and the retry happens
      // after the try block.
      retryAfter = refusal->retryAfter;
    } else {
      Log::Error("Problem getting Economy currency balances: {0}", error.what());
    }
  }
  if (retryAfter) reply = co_await Utils::RetryEconomyFunction<GetBalancesResult>(GetEconomyBalances, *retryAfter);

  // Listeners that read PlayerCachedBalances() from this event still see the previous values; they
  // should use the reply they are handed.
  BalanceRefreshed().Raise(reply);
  // Read after the event and before the update overwrites it. Suppose a status set the cache to 5
  // during the wait while the balances say 4: the counter has moved, so 5 is put back. With
  // containsTicket, a successful RefreshTicket moves the counter itself, so its figure wins.
  const int tickets = economy.balances.Tickets();
  economy.balances.UpdatePlayerBalance(reply);
  // A ticket status that came meanwhile knows of the timed refill, which these balances may not.
  if (economy.ticketStatusesHeard != statusesBefore) economy.balances.SetTickets(tickets);
}

Task<TicketData> RefreshTicketStatus() {
  return CacheTickets(CloudCodeManager::RefreshTicketStatus());
}

Task<> RefreshTicket() {
  const TicketData status = co_await RefreshTicketStatus();
  TicketsDataRefreshed().Raise(status);
}

Task<TicketData> ConsumeTicket() {
  const TicketData status = co_await CacheTickets(CloudCodeManager::ConsumeTicket());
  Log::Info("CurrTickets : {0} Curr RT : {1} Curr RTA : {2} curr Max Tickets {3} curr CoolDown {4}",
            status.currentTickets, status.remainingTime, status.remainingTimeForAllTickets, status.maxTickets,
            status.ticketCoolDown);
  // The cache already has the new count here. Both the event and the caller's result are held back
  // for this second.
  co_await Delay(kTicketConsumedDelay);
  TicketConsumed().Raise(status);
  co_return status;
}

Task<std::vector<EndMatchResult>> EndMatch(const MatchState& matchState, int concedeId) {
  return CloudCodeManager::EndMatch(matchState, concedeId);
}

Task<MakeVirtualPurchaseResult> MakeVirtualPurchase(std::string purchaseId) {
  const MakeVirtualPurchaseResult result = co_await PurchaseOrShowWhyNot(purchaseId);
  const auto& [costs, rewards] = result;
  // Only what the purchase touched is fetched again, whether as a cost or as a reward.
  if (!costs.inventory.empty() || !rewards.inventory.empty()) co_await Utils::RefreshAfterSuccess(RefreshInventory());
  if (!costs.currency.empty() || !rewards.currency.empty()) {
    CheckAndReportSpentCoins(result);
    // Tests whether a ticket entry is present, not its amount, so an entry of 0 counts too.
    const bool containsTicket = AmountOf(costs.currency, "TICKET") || AmountOf(rewards.currency, "TICKET");
    co_await Utils::RefreshAfterSuccess(ScreenManager::LoadAsync(RefreshCurrencyBalances(containsTicket)));
  }
  co_return result;
}

void CheckAndReportSpentCoins(const MakeVirtualPurchaseResult& result) {
  // Looks at the costs alone; coins received as a reward are not counted as spent.
  const auto coins = AmountOf(result.costs.currency, "COIN");
  if (coins) EndOfWeekAnalytics::AddToSpentCoins(static_cast<float>(*coins));
}

Task<> AddCurrency(std::string currencyID, int amount) {
  const std::string reply = co_await CloudCodeManager::AddCurrency(currencyID, amount);
  // Any other status code ends the call without a popup and without an error, so a caller cannot
  // tell a refusal from a grant.
  if (FromJson<Response>(reply).statusCode == Response::kGranted) ShowRewardPopup(amount);
}

const VirtualPurchaseDefinition* GetVirtualPurchaseDefinition(std::string_view purchaseId) {
  return Service().Configuration().GetVirtualPurchase(purchaseId);
}

std::optional<int> GetVirtualPurchasePrice(std::string_view purchaseId, std::string_view currencyId) {
  const auto* purchase = GetVirtualPurchaseDefinition(purchaseId);
  // None stands for two cases: the purchase is unknown, or it does not cost this currency.
  return purchase ? AmountOf(purchase->costs, currencyId) : std::nullopt;
}

std::optional<int> GetVirtualPurchaseRewardPrice(std::string_view purchaseId, std::string_view currencyId) {
  const auto* purchase = GetVirtualPurchaseDefinition(purchaseId);
  return purchase ? AmountOf(purchase->rewards, currencyId) : std::nullopt;
}

const std::vector<RealMoneyPurchaseDefinition>& GetRealMoneyPurchases() {
  return Service().Configuration().realMoneyPurchases;
}

const RealMoneyPurchaseDefinition* GetRealMoneyPurchaseByStoreID(std::string_view storeProductId) {
  for (const auto& purchase : GetRealMoneyPurchases()) {
    if (purchase.storeIdentifiers.googlePlayStore == storeProductId) return &purchase;
  }
  return nullptr;
}

}  // namespace marma::EconomyManager
