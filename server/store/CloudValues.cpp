/*
 * Keeps each JSON value as its dumped text, one row per player and key, and parses it again on
 * reading.
 */
#include "server/store/CloudValues.h"

namespace marma::server::cloud_values {

std::optional<Json> Find(Transaction& db, std::string_view playerId, std::string_view key) {
  const auto text =
      db.One<std::string>("SELECT value FROM cloud_values WHERE player_id = ? AND key = ?", playerId, key);
  if (!text) return std::nullopt;
  return Json::Parse(*text);
}

// Replaces the whole value without merging: putting {"b":2} over {"a":1} leaves only b.
void Put(Transaction& db, std::string_view playerId, std::string_view key, const Json& value) {
  db.Execute(
      "INSERT INTO cloud_values (player_id, key, value) VALUES (?, ?, ?) "
      "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
      playerId, key, value.Dump());
}

// A key without a row is no error.
void Erase(Transaction& db, std::string_view playerId, std::string_view key) {
  db.Execute("DELETE FROM cloud_values WHERE player_id = ? AND key = ?", playerId, key);
}

}  // namespace marma::server::cloud_values
