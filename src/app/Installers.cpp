/*
 * Sets up the run before the boot scene is requested: it makes the managers, installs the store
 * and ads, and wires economy events to the ticket analytics and game events to their sounds. The
 * slower views are left to a spawned task that waits for a scene root. A failure there comes after
 * the installing call has returned, so that task ends the run itself.
 */
#include "app/Installers.h"

#include "app/Project_Installer_Managers.h"
#include "app/SoundCues.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdsManager.h"
#include "economy/tickets/TicketPurchase.h"
#include "foundation/InitializeEventPipeline.h"
#include "foundation/MasterManagerSO.h"
#include "foundation/SoundManager.h"
#include "foundation/TicketDepletedAnalytics.h"
#include "matchview/cards/CardFactory.h"
#include "matchview/endmatch/VersusScreen.h"
#include "platform/core/Runtime.h"
#include "platform/desktop/LogConsole.h"
#include "platform/desktop/PlaceholderAds.h"
#include "platform/desktop/SandboxStore.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "shell/popups/PopupManager.h"

namespace marma::Project_Installer {
namespace {

void ConnectTicketAnalytics(Lifetime& app) {
  // The handlers below share this one instance by reference, so what one records the others can
  // build on.
  auto& analytics = PerRun<TicketDepletedAnalytics>();
  EconomyManager::TicketConsumed().Subscribe(
      app, [&analytics](const TicketData& data) { analytics.OnTicketConsumed(data.currentTickets); });
  EconomyManager::TicketsDataRefreshed().Subscribe(app, [&analytics](const TicketData& data) {
    analytics.OnTicketsRefreshed(data.currentTickets, data.incrementedFromTime);
  });
  EconomyManager::BalanceRefreshed().Subscribe(app, [&analytics](const std::optional<GetBalancesResult>& reply) {
    // An empty reply, or one without COIN, reports nothing, so that a missing balance is not taken
    // for 0.
    if (!reply) return;
    const auto coins = std::ranges::find(reply->balances, "COIN", &PlayerBalance::currencyId);
    if (coins == reply->balances.end()) return;
    // With no known price the analytics get 0.
    const auto price = EconomyManager::GetVirtualPurchasePrice(TicketPurchase::kTicketPurchaseId, "COIN");
    analytics.OnBalanceRefreshed(coins->balance, price.value_or(0));
  });
  TicketPurchase::TicketPurchasePopupOpened().Subscribe(
      app, [&analytics](int origin) { analytics.OnPurchasePopupOpened(origin); });
  Runtime::Current().AtExit([&analytics] { analytics.OnApplicationQuit(); });
}

/// The popups and the match curtain take a while to make, and none of them can show before the splash has faded in:
/// they are made in its first frames, while it is still dark. A missing asset stops the start all the same.
Task<> MakeViewsBehindTheSplash() {
  while (!Scenes::Root()) co_await NextFrame();
  co_await NextFrame();
  try {
    PopupManager::Instance();
    // A frame passes between the two, so the work is spread over separate frames.
    co_await NextFrame();
    Instantiate<VersusScreen>(&Stage::Current().LayerRoot(Layer::Curtain));
  } catch (...) {
    // A throw in this task would not reach the caller of InstallBindings, so the message is
    // printed and the stage told to quit.
    fmt::print(stderr, "Marma cannot run: {0}\n", Describe(std::current_exception()));
    Stage::Current().Quit();
  }
}

}  // namespace

void InstallBindings(Lifetime& app) {
  Instantiate<LogConsole>(&Stage::Current().LayerRoot(Layer::System));
  MasterManagerSO::matchSettingsSO();
  Project_Installer_Managers::GetManager<SoundManager>();
  Project_Installer_Managers::GetManager<CardFactory>();
  app.Spawn(MakeViewsBehindTheSplash());

  Store::Install(std::make_unique<SandboxStore>());
  AdsManager::Instance().Start(std::make_unique<PlaceholderAds>());
  ConnectSoundCues(app);
  ConnectTicketAnalytics(app);
  InitializeEventPipeline::Start();
}

}  // namespace marma::Project_Installer
