#pragma once

#include "platform/core/Event.h"

/// The offer of a ticket for coins.
namespace marma::TicketPurchase {

inline constexpr auto kTicketPurchaseId = "PURCHASE_TICKET";

// Where the offer was asked for, as analytics knows it.
inline constexpr int kFromPlayButton = 1;
inline constexpr int kFromHeader = 2;

void TicketPurchaseRequest(int requestedFrom);

Event<int>& TicketPurchasePopupOpened();
Event<>& TicketPurchased();

}  // namespace marma::TicketPurchase
