/*
 * Answers the economy's HTTP routes from the loaded economy content and the calling player's
 * account. Reads are cut to a page size; a purchase pays and grants through one Account. The
 * handlers hold the content by reference, so it has to outlive the Api they are added to.
 */
#include "server/economy/EconomyRoutes.h"

#include "server/economy/Account.h"
#include "server/store/Inventory.h"

namespace marma::server {
namespace {

constexpr int kLargestPage = 100;

int PageSize(const Call& call) {
  return call.Number("limit", 1, kLargestPage).value_or(kLargestPage);
}

GetBalancesResult GetBalances(const EconomyContent& economy, Call& call) {
  auto balances = Account(economy, call).Balances();
  // The smaller of the two sizes is taken because resize would otherwise pad a short list with
  // empty balances.
  balances.resize(std::min<std::size_t>(balances.size(), PageSize(call)));
  return {std::move(balances)};
}

GetInventoryResult GetInventory(Call& call) {
  const int limit = PageSize(call);
  // One more than was asked for tells whether another page follows.
  auto instances = inventory::Page(call.db, call.playerId, call.Parameter("after"), limit + 1);

  GetInventoryResult page;
  // With a limit of 2 and three rows read, the third is dropped and `next` is the id of the
  // second, which the client sends back as `after`. With two rows or fewer, `next` stays unset.
  if (std::ssize(instances) > limit) {
    instances.pop_back();
    page.next = instances.back().id;
  }
  for (const auto& instance : instances) {
    Json data = instance.details ? Json::Parse(*instance.details) : Json::Object();
    data.Set("count", instance.count);
    page.items.push_back({instance.id, instance.definitionId, std::move(data), std::to_string(instance.version)});
  }
  return page;
}

MakeVirtualPurchaseResult MakePurchase(const EconomyContent& economy, Call& call) {
  const auto* purchase = economy.catalogue.GetVirtualPurchase(call.Path("id"));
  if (!purchase) throw Refusal(404, EconomyReason::PurchaseNotFound, "There is no such purchase.");

  Account account(economy, call);
  const std::string reason = "purchase " + purchase->id;
  // Payment comes first, and its failure throws before anything is granted.
  auto costs = account.Pay(purchase->costs, reason);
  if (!costs) throw Refusal(422, EconomyReason::CannotAfford, "The player cannot afford this purchase.");
  return {std::move(*costs), account.Grant(purchase->rewards, reason)};
}

}  // namespace

void AddEconomyRoutes(Api& api, const EconomyContent& economy) {
  // The catalogue is turned into JSON once, here, and each request gets a copy of that.
  api.Get("/v1/economy/configuration", [catalogue = Json(economy.catalogue)](Call&) { return catalogue; });
  api.Get("/v1/economy/balances", std::bind_front(GetBalances, std::cref(economy)));
  api.Get("/v1/economy/inventory", GetInventory);
  api.Post("/v1/economy/purchases/{id}", std::bind_front(MakePurchase, std::cref(economy)));
}

}  // namespace marma::server
