#pragma once

#include "server/store/Database.h"

/// The sandbox store's orders. One stays open, and is delivered again, until the device confirms it.
namespace marma::server::store_orders {

struct Order {
  std::string id;
  std::string productId;
};

Order Place(Transaction& db, std::string_view playerId, std::string_view productId, Time now);
/// Oldest first.
std::vector<Order> OpenOf(Transaction& db, std::string_view playerId);
/// False if the player has no such order.
bool Confirm(Transaction& db, std::string_view playerId, std::string_view orderId);
/// True only the first time.
bool Redeem(Transaction& db, std::string_view orderId, Time now);

}  // namespace marma::server::store_orders
