/*
 * Builds the game around a test server that outlives it. The constructor launches the first game;
 * Relaunch replaces the game alone, so accounts on the server and the recorded sounds and events
 * carry over. Register prepares an account through server calls, SkipFirstRun has the next start
 * sign in with it, and WaitForHome lets the game run until the play button can be reached.
 */
#include "tests/journeys/Journey.h"

#include "economy/EconomyManager.h"
#include "foundation/SoundManager.h"
#include "server/store/Balances.h"
#include "server/store/Progress.h"
#include "tests/journeys/Veteran.h"
#include "tests/journeys/friend/Line.h"

namespace marma::testing {

Journey::Journey(const std::function<void(server::Options&)>& adjust)
    : server([&](server::Options& options) {
        // Set before `adjust` runs, so a test can still choose other limits.
        options.relay.disconnectTimeout = options.relay.idleLimit = kLongestStall;
        if (adjust) adjust(options);
      }) {
  Launch({});
}

void Journey::Launch(const RunSettings& settings) {
  _game.emplace(settings, server);
  // The subscriptions are tied to the app, which is new at each launch, so they are made again
  // here. They append to lists of the journey itself, which a relaunch does not clear.
  SoundManager::Instance().EffectPlayed.Subscribe(_game->app, [this](SoundClip clip) { sounds.push_back(clip); });
  _game->services.analytics.Recorded.Subscribe(
      _game->app, [this](const auto& name, const auto& parameters) { events.emplace_back(name, parameters); });
}

void Journey::Relaunch(std::chrono::milliseconds later) {
  // Worked out while the old game still stands, so that the new calendar continues from its time
  // plus `later`.
  const RunSettings next{.seed = Random::Shared().Next(), .calendar = Clock::UtcNow() + later};
  _game.reset();
  Launch(next);
}

TestPlayer Journey::Register(const std::string& name) {
  const TestPlayer account = server.NewPlayer();
  account.Call("Module_Collection", "InitializeNewPlayer", Json::Object({{"playerId", account.id}}));
  account.Ok("PUT", "/v1/auth/name", Json::Object({{"name", name}}));
  account.Call("Module_Collection", "StarterBundleV2",
               Json::Object({{"purchaseId", "STARTER_ATTACKING"}, {"avatar", "AVATAR_FULLAVATAR__DEFAULT0"}}));
  if (!wantsDuePanels) {
    // A last claim 1000 days ahead keeps the daily reward from falling due during a test.
    const server::progress::Streak notDue{.lastClaim = server.Now() + std::chrono::days(1000)};
    server.Transact([&](server::Transaction& db) { server::progress::Save(db, account.id, notDue); });
  }
  return account;
}

void Journey::SkipFirstRun() {
  server.SignInAtNextStart(Register(kPlayerName));
  veteran::SkipFirstRun();
  if (!wantsDuePanels) veteran::PutOffTheObjectives();
}

void Journey::WaitForHome() {
  const auto seesDuePanel = [this] { return player.Sees("DailyRewardUIManager") || player.Sees("ObjectivesPanel"); };
  player.WaitUntil([&] { return seesDuePanel() || player.CanTap("PlayButton"); }, "the home screen");
  // One panel may open after another, and a little after the play button appears, so each look
  // comes half a second after the last step.
  for (player.Wait(500ms); seesDuePanel(); player.Wait(500ms)) player.Tap("ExitPanelButton");
  player.Aim("PlayButton");
}

void Journey::SpendAllTickets() {
  server.Transact([&](server::Transaction& db) {
    // The change is the whole balance negated, read in the same transaction: 5 tickets give -5 and
    // leave 0.
    server::balances::Change(db, PlayerId(), "TICKET", -server::progress::FindWallet(db, PlayerId()).Balance("TICKET"),
                             "test", server.Now());
  });
  Await(EconomyManager::RefreshTicket());
}

}  // namespace marma::testing
