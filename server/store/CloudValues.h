#pragma once

#include "platform/core/Json.h"
#include "server/store/Database.h"

/// Each player's cloud storage: JSON values by key.
namespace marma::server::cloud_values {

std::optional<Json> Find(Transaction& db, std::string_view playerId, std::string_view key);
void Put(Transaction& db, std::string_view playerId, std::string_view key, const Json& value);
void Erase(Transaction& db, std::string_view playerId, std::string_view key);

}  // namespace marma::server::cloud_values
