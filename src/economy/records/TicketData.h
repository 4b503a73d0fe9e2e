#pragma once

#include "platform/core/Json.h"

namespace marma {

/// A player's stock of match tickets. Times are in seconds.
struct TicketData {
  int currentTickets = 0;
  /// The timed refill stops here; bought tickets may go beyond.
  int maxTickets = 0;
  /// Until the next ticket: at least 1 below a full stock, otherwise 0.
  int remainingTime = 0;
  int remainingTimeForAllTickets = 0;
  int ticketCoolDown = 0;
  /// Whether the stock last changed by the timed refill.
  bool incrementedFromTime = false;

  void Fields(JsonFields& field) {
    field("currentTickets", currentTickets);
    field("maxTickets", maxTickets);
    field("remainingTime", remainingTime);
    field("remainingTimeForAllTickets", remainingTimeForAllTickets);
    field("ticketCoolDown", ticketCoolDown);
    field("IncrementedFromTime", incrementedFromTime);
  }
};

}  // namespace marma
