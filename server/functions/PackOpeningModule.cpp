/*
 * Opens one pack that the player owns: takes it from the inventory, draws an item for each card
 * and cosmetic place by weighted rarity, grants it and replies with what came out.
 */
#include "economy/records/CollectionReplies.h"
#include "server/economy/Account.h"
#include "server/functions/Modules.h"
#include "server/store/Crypto.h"
#include "server/store/Inventory.h"

namespace marma::server {
namespace {

// Picks a rarity by weight, then one item of that rarity. With weights 70, 25 and 5, a roll of 80
// passes the first, leaving 10, and stops at the second. The weights must add up to more than
// zero, and the pool needs items for each rarity that can be drawn.
const std::string& Draw(const PackOdds::Weights& weights, const EconomyContent::ItemsByRarity& pool) {
  int total = 0;
  for (const auto& [rarity, weight] : weights) total += weight;

  auto drawn = weights.begin();
  for (int roll = static_cast<int>(RandomBelow(total)); roll >= drawn->second; ++drawn) roll -= drawn->second;
  const auto& items = pool.at(drawn->first);
  return items[RandomBelow(static_cast<std::uint32_t>(items.size()))];
}

CloudResponse<PackContents> OpenPack(const EconomyContent& economy, Call& call) {
  using Reply = CloudResponse<PackContents>;
  const auto pack = inventory::Find(call.db, call.playerId, call.Argument<std::string>("packId"));
  const auto odds = pack ? economy.packs.find(pack->definitionId) : economy.packs.end();
  // Covers a pack that is not owned and one without odds alike, before anything is removed.
  if (odds == economy.packs.end()) return Reply::Fail("The player has no such pack.", eStatusCode::NotEnoughResources);

  inventory::Remove(call.db, call.playerId, pack->id, 1);
  Account account(economy, call);
  const auto give = [&](const auto& places, const EconomyContent::ItemsByRarity& pool) {
    std::vector<std::string> items;
    for (const auto& weights : places) {
      items.push_back(Draw(weights, pool));
      account.Grant({{items.back(), 1}}, "pack");
    }
    return items;
  };
  return Reply::Success(
      PackContents{give(odds->second.cards, economy.cardPool), give(odds->second.cosmetics, economy.cosmeticPool)});
}

}  // namespace

void AddPackOpeningModule(Api& api, const EconomyContent& economy) {
  api.Function("Module_PackOpening", "OpenPack", With(OpenPack, economy));
}

}  // namespace marma::server
