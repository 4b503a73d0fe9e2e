/*
 * Gives the economy tests a signed-in player whose client caches are already filled from a
 * `TestServer`. The constructor creates the player, claims the starter bundle and then loads
 * definitions, inventory and loadout. The helpers write straight to the server's store, so the
 * client learns of a change only through a later refresh or reply.
 */
#pragma once

#include "economy/EconomyManager.h"
#include "economy/records/EconomyDefinitionGenerator.h"
#include "foundation/CloudCodeManager.h"
#include "foundation/RemoteConfigManager.h"
#include "server/store/Balances.h"
#include "server/store/Inventory.h"
#include "server/store/Progress.h"
#include "tests/support/scene/SceneTest.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {

/// A player with the starter bundle, whose game has loaded its economy from the real server.
class EconomyTest : public SceneTest {
 protected:
  // The analytics subscription comes first so that `events` also catches what the setup itself
  // records. The bundle is claimed before the inventory and loadout are read, otherwise the mirror
  // would start without it.
  EconomyTest() {
    services.analytics.StartDataCollection();
    services.analytics.Recorded.Subscribe(
        AppLifetime(), [this](const auto& name, const auto& parameters) { events.emplace_back(name, parameters); });
    Await(CloudCodeManager::InitializeNewPlayer(services.authentication.PlayerId()));
    Await(CloudCodeManager::ClaimStartedBundle("STARTER_ATTACKING", FirstDefault(eItemType::AVATAR_FULLAVATAR)));
    MasterManagerSO::EconomyDefinitions().FillConfigs(RemoteConfigManager::AppConfig());
    Await(EconomyManager::RefreshEconomyConfiguration());
    Await(EconomyManager::RefreshInventory());
    Await(inventory.GetEquipItems());
  }

  /// On the server only.
  void SetBalance(const std::string& currency, int amount) {
    server.Transact([&](server::Transaction& db) {
      const std::string& id = services.authentication.PlayerId();
      // `Change` takes a difference, not a target: going from 500 to 7 posts -493.
      server::balances::Change(db, id, currency, amount - server::progress::FindWallet(db, id).Balance(currency),
                               "test", server.Now());
    });
  }

  /// On the server only.
  void Grant(const std::string& itemId, int copies = 1) {
    // The type is derived from the id and dereferenced unchecked, so `itemId` must carry a known
    // type.
    const server::inventory::Instance item{itemId, std::string(NameOf(*ItemTypeOf(itemId))), copies};
    server.Transact([&](server::Transaction& db) {
      server::inventory::Add(db, services.authentication.PlayerId(), item, server.Now());
    });
  }

  /// The refill's clock starts now.
  void RunOutOfTickets() {
    Await(EconomyManager::RefreshTicket());
    SetBalance("TICKET", 0);
    // `SetBalance` leaves the client untouched; this second refresh brings the zero into the
    // cached tickets.
    Await(EconomyManager::RefreshTicket());
  }

  // Looks at the screen as it is now, without waiting. A test that expects no popup should first
  // give one time to appear.
  bool ShowsPopup() { return player.Sees("PopupButton0") || player.Sees("PopupButton1"); }

  // Declared before `services`, whose initializer calls it. The references below follow the live
  // client objects, so tests see changes without asking again.
  TestServer server;
  Services& services = server.InstallSignedInServices();
  InventoryManager& inventory = EconomyManager::InventoryManagerInstance();
  const PlayerCachedBalance& balances = EconomyManager::PlayerCachedBalances();
  std::vector<std::pair<std::string, AnalyticsParameters>> events;
};

}  // namespace marma::testing
