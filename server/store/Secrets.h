#pragma once

#include "server/store/Database.h"

namespace marma::server {

/// The key of that name: random, made on first use, and shared by every server on the database.
std::string Secret(Transaction& db, std::string_view name);

}  // namespace marma::server
