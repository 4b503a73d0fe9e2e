/*
 * Keeps one event from the moment the tickets reach zero until the player has some again, then
 * sends it and starts over. Changes in between are written to a preference, from which the
 * constructor picks the event up after a restart. While no event is open, the calls that add to it
 * do nothing.
 */
#include "foundation/TicketDepletedAnalytics.h"

#include "foundation/GameServicesManager.h"
#include "foundation/StoredRecord.h"

namespace marma {
namespace {

constexpr auto kKey = "ticketDepletedEvent";

}  // namespace

void TicketDepletedEvent::Fields(JsonFields& field) {
  field("ticketDepleted", ticketDepleted);
  field("purchasableTickets", purchasableTickets);
  field("purchasePopupOpened", purchasePopupOpened);
  field("gameClosed", gameClosed);
  field("ticketPurchased", ticketPurchased);
}

TicketDepletedAnalytics::TicketDepletedAnalytics()
    : _event(LoadStoredRecord<TicketDepletedEvent>(kKey).value_or(TicketDepletedEvent{})) {}

template <class T>
void TicketDepletedAnalytics::RecordWhileDepleted(T& field, T value) {
  if (!IsDepleted()) return;
  field = value;
  Preferences::SetString(kKey, ToJson(_event));
}

void TicketDepletedAnalytics::OnTicketConsumed(int currentTickets) {
  // A second report of zero must not start a new event, which would wipe what was recorded since
  // the first.
  if (currentTickets != 0 || IsDepleted()) return;
  _event = {.ticketDepleted = true};
  Preferences::SetString(kKey, ToJson(_event));
}

void TicketDepletedAnalytics::OnTicketsRefreshed(int currentTickets, bool incrementedFromTime) {
  if (currentTickets == 0) return OnTicketConsumed(currentTickets);
  if (!IsDepleted()) return;

  // Tickets that did not come with time count as bought. This has to be set before the event is
  // sent.
  if (!incrementedFromTime) _event.ticketPurchased = true;
  GameServicesManager::SendAnalyticsEvent("Ticket_Depleted", {{"PurchasableTickets", _event.purchasableTickets},
                                                              {"PurchasePopupOpened", _event.purchasePopupOpened},
                                                              {"GameClosed", _event.gameClosed},
                                                              {"TicketPurchased", _event.ticketPurchased}});
  Log::Info("[TicketDepletedAnalytic] Sending TicketDepletedEvent {0}", ToJson(_event));
  // Closes the event, so that the next refresh with tickets left sends nothing.
  _event = {};
  Preferences::SetString(kKey, "");
  Preferences::Save();
}

void TicketDepletedAnalytics::OnBalanceRefreshed(std::int64_t coins, int ticketPrice) {
  // Whole tickets only: 250 coins at a price of 100 make 2. The check also prevents a division by
  // zero.
  RecordWhileDepleted(_event.purchasableTickets, ticketPrice > 0 ? static_cast<int>(coins / ticketPrice) : 0);
}

void TicketDepletedAnalytics::OnPurchasePopupOpened(int origin) {
  RecordWhileDepleted(_event.purchasePopupOpened, origin);
}

void TicketDepletedAnalytics::OnApplicationQuit() {
  RecordWhileDepleted(_event.gameClosed, true);
}

}  // namespace marma
