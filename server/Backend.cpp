/*
 * Builds the server: opens the database, loads the content, migrates the schema, then registers
 * the routes on one router. Services holds the content and what is built from it, and route groups
 * are handed references into it, so it has to live as long as requests are served.
 */
#include "server/Backend.h"

#include "server/analytics/Analytics.h"
#include "server/api/Content.h"
#include "server/economy/EconomyRoutes.h"
#include "server/economy/Equipment.h"
#include "server/functions/LobbyFunctions.h"
#include "server/functions/Modules.h"
#include "server/leaderboards/Leaderboards.h"
#include "server/lobby/LobbyService.h"
#include "server/questions/QuestionBank.h"
#include "server/storage/CloudStorage.h"
#include "server/store/Migrations.h"

namespace marma::server {

/// The services that hold content of their own.
struct Backend::Services {
  // Members are initialised in this order and the ones below are built from content, so it must
  // stay first.
  Content content;
  Json remoteConfig = content.AllConfig();
  Leaderboards leaderboards{content};
  QuestionBank questions{content};
  EconomyContent economy{content};
};

Backend::Backend(const Options& options)
    : _database(options.database, options.databaseTimeouts),
      _api(_database, options.clock, options.requestsPerSecond),
      _services(std::make_unique<Services>(Content(options.content))),
      _relay(_database, options.relay) {
  Migrate(_database);

  // Like every route it opens a transaction, so it also proves that the database is there.
  _api.Public("GET", "/healthz", [](Call&) { return Json::Object({{"status", "ready"}}); });
  // Answers from the copy made at start-up, so edited config files show only after a restart.
  _api.Get("/v1/config", [this](Call&) { return _services->remoteConfig; });
  AddSignInRoutes(_api, options.identityVerifiers);
  AddCloudStorageRoutes(_api);
  AddLobbyRoutes(_api);
  _relay.AddRoutes(_api);
  AddAnalyticsRoutes(_api, options.collectorKey);
  _services->leaderboards.AddRoutes(_api);
  _services->questions.AddRoutes(_api);

  const EconomyContent& economy = _services->economy;
  AddEconomyRoutes(_api, economy);
  AddSandboxStoreRoutes(_api, _services->content, economy, options.sandbox);
  AddEconomyModule(_api, economy, Boards());
  AddCollectionModule(_api, economy);
  AddPackOpeningModule(_api, economy);
  AddObjectivesModule(_api, economy);
  AddDailyRewardsModule(_api, economy);
  AddLeaderboardModules(_api, economy, Boards());
  // std::cref passes the economy by reference; binding it plainly would store a copy.
  AddLobbyFunctions(_api, std::bind_front(BuildPlayerMatchData, std::cref(economy)));
}

// Defined here because unique_ptr can destroy Services only where that type is complete.
Backend::~Backend() = default;

const Leaderboards& Backend::Boards() const {
  return _services->leaderboards;
}

}  // namespace marma::server
