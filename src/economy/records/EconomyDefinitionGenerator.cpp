/*
 * Turns remote configuration into item and price tables and answers price questions from them.
 * FillConfigs loads the tables and, when the items are replaced, rebuilds the lists per type that
 * derive from them. FindPrice goes from an item to its type and price step for a base in coins,
 * then applies the two factors.
 */
#include "economy/records/EconomyDefinitionGenerator.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace marma {
namespace {

template <class Table>
bool Replace(Table& table, const RemoteConfig& config, std::string_view key) {
  if (!config.HasKey(key)) return false;
  try {
    // Parsing ends before the assignment, so a table that fails keeps its old contents, while
    // tables replaced earlier in the same fill stay replaced.
    table = config.GetJson(key).As<Table>();
  } catch (const JsonError& error) {
    // The key goes in front so that the error names the table it came from.
    throw JsonError(fmt::format("{0}: {1}", key, error.what()));
  }
  return true;
}

// The pointer leads into the map itself, so it must not outlive the entry; a missing key gives
// null.
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

EconomyDefinitionGenerator& MasterManagerSO::EconomyDefinitions() {
  return PerRun<EconomyDefinitionGenerator>();
}

void EconomyDefinitionGenerator::FillConfigs(const RemoteConfig& config, CosmeticCardDictSo* cosmetics) {
  Replace(_rarityConfig, config, "RarityConfig");
  // The type lists and the catalogue's rarities both derive from this table, so without a new one
  // neither is touched.
  if (Replace(_itemsConfig, config, "ItemsConfig")) {
    RebuildTypeItems();
    if (cosmetics) SetRarities(*cosmetics);
  }
  Replace(_buyConfig, config, "BuyConfig");
  Replace(_sellConfig, config, "SellConfig");
  _buyToSellFactor = config.GetFloat("BuyToSellFactor", _buyToSellFactor);
  _coinToTifoFactor = config.GetFloat("CoinToTifoFactor", _coinToTifoFactor);
  _seed = config.GetInt("Seed", _seed);
}

void EconomyDefinitionGenerator::RebuildTypeItems() {
  _typeItems.clear();
  for (const auto& [id, item] : _itemsConfig) _typeItems[item.itemType].push_back(id);
  for (auto& [type, ids] : _typeItems) {
    // An unstable sort could shuffle items of the same price step and lose their configured order.
    std::ranges::stable_sort(ids, {}, [this](const std::string& id) { return PriceStepOf(id); });
  }
}

void EconomyDefinitionGenerator::SetRarities(CosmeticCardDictSo& cosmetics) const {
  for (auto& [id, cosmetic] : cosmetics.cosmeticsDict) {
    if (const auto* item = _itemsConfig.Find(id)) cosmetic.cardRarity = item->itemRarity;
  }
}

int EconomyDefinitionGenerator::GetPrice(const std::string& itemId, bool isBuy, eCurrency currency) const {
  if (const auto price = FindPrice(itemId, isBuy, currency)) return *price;
  throw NoPriceError(fmt::format("{0} is not {1} for {2}.", itemId, isBuy ? "bought" : "sold", currency));
}

std::optional<int> EconomyDefinitionGenerator::FindPrice(const std::string& itemId, bool isBuy,
                                                         eCurrency currency) const {
  const auto* item = _itemsConfig.Find(itemId);
  if (!item) return std::nullopt;
  const auto* steps = Lookup(_rarityConfig, item->itemType);
  const int* base = steps ? Lookup(*steps, item->subRarity) : nullptr;
  const auto* currencies = Lookup(isBuy ? _buyConfig : _sellConfig, item->itemType);
  // A base price alone is not enough: the type's list for this direction, buying or selling, must
  // also name the currency.
  if (!base || !currencies || std::ranges::count(*currencies, currency) == 0) return std::nullopt;

  const auto coins = static_cast<float>(*base);
  const float tifo = _coinToTifoFactor * coins;
  // With factors 0.25 and 5, a base of 10 coins sells for 2 coins, costs 50 TIFO and sells for 12
  // TIFO; the casts drop the fractions of 2.5 and 12.5.
  switch (currency) {
    case eCurrency::COIN: return isBuy ? *base : static_cast<int>(_buyToSellFactor * coins);
    case eCurrency::TIFO: return static_cast<int>(isBuy ? tifo : tifo * _buyToSellFactor);
    default: throw std::out_of_range(fmt::format("currency: nothing is priced in {0}.", currency));
  }
}

const std::vector<std::string>& EconomyDefinitionGenerator::GetTypeItems(eItemType type) const {
  // Static, because the method returns a reference that must stay valid for a type without items.
  static const std::vector<std::string> kNone;
  const auto* ids = Lookup(_typeItems, type);
  return ids ? *ids : kNone;
}

}  // namespace marma
