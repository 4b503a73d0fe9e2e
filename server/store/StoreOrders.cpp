/*
 * Keeps store orders as rows of one table, with a single statement for each step from placing to
 * confirming and redeeming.
 */
#include "server/store/StoreOrders.h"

#include "server/store/Crypto.h"

namespace marma::server::store_orders {

Order Place(Transaction& db, std::string_view playerId, std::string_view productId, Time now) {
  Order order{RandomId(), std::string(productId)};
  db.Execute("INSERT INTO store_orders (id, player_id, product_id, placed_at) VALUES (?, ?, ?, ?)", order.id, playerId,
             productId, now);
  return order;
}

std::vector<Order> OpenOf(Transaction& db, std::string_view playerId) {
  std::vector<Order> orders;
  // The id settles the order of rows placed at the same time.
  for (auto& [id, productId] : db.All<std::string, std::string>(
           "SELECT id, product_id FROM store_orders WHERE player_id = ? AND confirmed = 0 ORDER BY placed_at, id",
           playerId)) {
    orders.push_back({std::move(id), std::move(productId)});
  }
  return orders;
}

bool Confirm(Transaction& db, std::string_view playerId, std::string_view orderId) {
  return db.Execute("UPDATE store_orders SET confirmed = 1 WHERE id = ? AND player_id = ?", orderId, playerId) > 0;
}

bool Redeem(Transaction& db, std::string_view orderId, Time now) {
  // The null check and the write are one statement, so of two calls for one order only the first
  // changes a row.
  return db.Execute("UPDATE store_orders SET redeemed_at = ? WHERE id = ? AND redeemed_at IS NULL", now, orderId) > 0;
}

}  // namespace marma::server::store_orders
