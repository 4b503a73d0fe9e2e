/*
 * Looks a named secret up in the database, creating it when absent.
 */
#include "server/store/Secrets.h"

#include "server/store/Crypto.h"

namespace marma::server {

std::string Secret(Transaction& db, std::string_view name) {
  const auto find = [&] { return db.One<std::string>("SELECT value FROM secrets WHERE name = ?", name); };
  if (auto secret = find()) return *secret;
  db.Execute("INSERT INTO secrets (name, value) VALUES (?, ?) ON CONFLICT DO NOTHING", name, RandomSecret());
  // Another server may have inserted first, so the stored value counts, not ours.
  return find().value();
}

}  // namespace marma::server
