#pragma once

#include "server/api/Api.h"

namespace marma::server {

/// The two intakes of analytics events: the signed-in players', and the collector, which knows the game by its write
/// key and is closed when `collectorKey` is empty.
void AddAnalyticsRoutes(Api& api, const std::string& collectorKey);

}  // namespace marma::server
