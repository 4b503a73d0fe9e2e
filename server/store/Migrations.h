#pragma once

#include "server/store/Database.h"

namespace marma::server {

/// Brings the schema up to date, all or nothing. Several servers may do so at once. Refuses a database that a newer
/// server has already migrated further.
void Migrate(Database& database);

}  // namespace marma::server
