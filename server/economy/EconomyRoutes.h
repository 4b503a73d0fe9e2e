#pragma once

#include "server/api/Api.h"
#include "server/economy/EconomyContent.h"

namespace marma::server {

/// The configuration, balances, inventory and virtual purchases. None of them sets anything that a client names.
void AddEconomyRoutes(Api& api, const EconomyContent& economy);

/// The test store and the redemption of its receipts. Unless `isOpen`, each of these routes refuses.
void AddSandboxStoreRoutes(Api& api, const Content& content, const EconomyContent& economy, bool isOpen);

}  // namespace marma::server
