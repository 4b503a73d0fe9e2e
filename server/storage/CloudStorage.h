#pragma once

#include "server/api/Api.h"

namespace marma::server {

/// A player reads any of their stored values, and writes the one that is theirs to decide.
void AddCloudStorageRoutes(Api& api);

}  // namespace marma::server
