#pragma once

#include "server/api/Api.h"
#include "server/economy/EconomyContent.h"
#include "server/leaderboards/Leaderboards.h"

// The server functions that earn and spend, a file to each module. Each may be sent twice, or fifty times at once.
namespace marma::server {

void AddEconomyModule(Api& api, const EconomyContent& economy, const Leaderboards& leaderboards);
void AddCollectionModule(Api& api, const EconomyContent& economy);
void AddPackOpeningModule(Api& api, const EconomyContent& economy);
void AddObjectivesModule(Api& api, const EconomyContent& economy);
void AddDailyRewardsModule(Api& api, const EconomyContent& economy);
void AddLeaderboardModules(Api& api, const EconomyContent& economy, const Leaderboards& leaderboards);

/// A function as a route's handler, with the tables that it takes before the call.
template <class... Tables>
Api::Handler With(auto function, const Tables&... tables) {
  return std::bind_front(function, std::cref(tables)...);
}

}  // namespace marma::server
