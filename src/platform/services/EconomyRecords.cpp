/*
 * Looks up economy definitions by id with a linear search through the configuration's lists.
 */
#include "platform/services/EconomyRecords.h"

#include <algorithm>

namespace marma {
namespace {

template <class Definition>
const Definition* WithId(const std::vector<Definition>& definitions, std::string_view id) {
  const auto found = std::ranges::find(definitions, id, &Definition::id);
  // Points into the vector itself, so it holds only while the configuration is neither changed nor
  // destroyed. Of duplicate ids, the first wins.
  return found == definitions.end() ? nullptr : &*found;
}

}  // namespace

const VirtualPurchaseDefinition* EconomyConfiguration::GetVirtualPurchase(std::string_view id) const {
  return WithId(virtualPurchases, id);
}

const RealMoneyPurchaseDefinition* EconomyConfiguration::GetRealMoneyPurchase(std::string_view id) const {
  return WithId(realMoneyPurchases, id);
}

const ConfigurationItem* EconomyConfiguration::GetItem(std::string_view id) const {
  const auto* currency = WithId(currencies, id);
  // Currencies come first, so an id in both lists gives the currency, in agreement with TypeOf.
  return currency ? currency : WithId(inventoryItems, id);
}

ConfigurationItemType EconomyConfiguration::TypeOf(std::string_view id) const {
  // An unknown id also answers INVENTORY_ITEM; GetItem tells the two apart by its null.
  return WithId(currencies, id) ? ConfigurationItemType::CURRENCY : ConfigurationItemType::INVENTORY_ITEM;
}

}  // namespace marma
