#pragma once

#include <optional>

#include "platform/core/Json.h"

namespace marma {

/// What a player did between running out of tickets and having some again.
struct TicketDepletedEvent {
  bool ticketDepleted = false;
  int purchasableTickets = 0;
  /// Where the buy-ticket popup was last opened from; 0 if it never was.
  int purchasePopupOpened = 0;
  bool gameClosed = false;
  bool ticketPurchased = false;

  void Fields(JsonFields& field);
};

/// Follows a player who is out of tickets, across restarts of the game, and reports when they have some again.
class TicketDepletedAnalytics {
 public:
  TicketDepletedAnalytics();

  bool IsDepleted() const { return _event.ticketDepleted; }

  void OnTicketConsumed(int currentTickets);
  void OnTicketsRefreshed(int currentTickets, bool incrementedFromTime);
  /// A price that is not positive could not be read, and buys nothing.
  void OnBalanceRefreshed(std::int64_t coins, int ticketPrice);
  void OnPurchasePopupOpened(int origin);
  void OnApplicationQuit();

 private:
  template <class T>
  void RecordWhileDepleted(T& field, T value);

  TicketDepletedEvent _event;
};

}  // namespace marma
