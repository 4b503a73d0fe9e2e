#include "tests/journeys/Journey.h"

#include "economy/EconomyManager.h"
#include "foundation/SoundManager.h"
#include "platform/device/Preferences.h"
#include "server/store/Balances.h"

namespace marma::testing {

void Journey::Launch(const RunSettings& settings) {
  _game.emplace(settings, server);
  SoundManager::Instance().EffectPlayed.Subscribe(_game->app, [this](SoundClip clip) { sounds.push_back(clip); });
  _game->services.analytics.Recorded.Subscribe(
      _game->app, [this](const auto& name, const auto& parameters) { events.emplace_back(name, parameters); });
}

void Journey::Relaunch(std::chrono::milliseconds later) {
  const RunSettings next{.seed = Random::Shared().Next(), .calendar = Clock::UtcNow() + later};
  _game.reset();
  Launch(next);
}

void Journey::SkipFirstRun() {
  const TestPlayer account = server.NewPlayer();
  account.Call("Module_Collection", "InitializeNewPlayer", Json::Object({{"playerId", account.id}}));
  account.Ok("PUT", "/v1/auth/name", Json::Object({{"name", kPlayerName}}));
  account.Call("Module_Collection", "StarterBundleV2",
               Json::Object({{"purchaseId", "STARTER_ATTACKING"}, {"avatar", "AVATAR_FULLAVATAR__DEFAULT0"}}));
  server.SignInAtNextStart(account);
  Preferences::SetInt("DataSaved", 1);
}

void Journey::WaitForHome() {
  player.Aim("PlayButton");
}

void Journey::SpendAllTickets() {
  server.Transact([&](server::Transaction& db) {
    server::balances::Change(db, PlayerId(), "TICKET", -server::balances::Of(db, PlayerId(), "TICKET"), "test",
                             server.Now());
  });
  Await(EconomyManager::RefreshTicket());
}

}  // namespace marma::testing
