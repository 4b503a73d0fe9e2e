/*
 * Offers a ticket for coins in a popup and makes the purchase when the player accepts. Listeners
 * hear of the popup's opening and of a successful purchase through two events that live in the
 * per-run state, beside the popup request that is reused.
 */
#include "economy/tickets/TicketPurchase.h"

#include "economy/EconomyManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/EconomyClient.h"
#include "shell/ScreenManager.h"
#include "shell/popups/PopupManager.h"

namespace marma::TicketPurchase {
namespace {

// Shown when the economy has no COIN price for the ticket. It affects the popup's text alone, as
// the purchase is made by id.
constexpr int kFallbackPrice = 200;

struct State {
  Event<int> popupOpened;
  Event<> purchased;
  PopupHandle popupRequest;
};

Task<> Purchase() {
  try {
    co_await ScreenManager::LoadAsync(EconomyManager::MakeVirtualPurchase(kTicketPurchaseId));
    // Reached when the purchase has gone through, since a failure leaves the try block before this
    // line.
    TicketPurchased().Raise();
  } catch (const EconomyError&) {
    // The purchase has already told the player.
  }
  // Runs after success and failure alike, so the popup does not linger, and the balances are then
  // fetched again in both cases.
  PopupManager::Instance().DequeueRequestOrClosePopup(PerRun<State>().popupRequest);
  try {
    co_await ScreenManager::LoadAsync(EconomyManager::RefreshCurrencyBalances(true));
  } catch (const std::exception&) {
    PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
  }
}

}  // namespace

void TicketPurchaseRequest(int requestedFrom) {
  PopupManager& popups = PopupManager::Instance();
  auto& request = PerRun<State>().popupRequest;
  if (!request) request = popups.GetNewPopupRequest(ePopupDetail::TicketPurchase);
  const int price = EconomyManager::GetVirtualPurchasePrice(kTicketPurchaseId, "COIN").value_or(kFallbackPrice);
  // The price goes into the popup's last message, so an element added after it would receive the
  // price instead.
  request->Message(request->popupElements.size() - 1).message = std::to_string(price);
  popups.EnqueueRequest(ePopupDetail::TicketPurchase, request, {[] { AppLifetime().Spawn(Purchase()); }});
  TicketPurchasePopupOpened().Raise(requestedFrom);
}

Event<int>& TicketPurchasePopupOpened() {
  return PerRun<State>().popupOpened;
}

Event<>& TicketPurchased() {
  return PerRun<State>().purchased;
}

}  // namespace marma::TicketPurchase
