#pragma once

#include <map>
#include <stdexcept>

#include "economy/records/Items.h"
#include "platform/core/Json.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/services/RemoteConfig.h"
#include "rules/CosmeticCardDictSo.h"

namespace marma {

/// The price steps, cheapest first.
MARMA_ENUM(eSubRarity, Common_0, Common_1, Common_2, Rare_0, Rare_1, Rare_2, Epic_0, Epic_1, Epic_2);

struct ItemConfig {
  eSubRarity subRarity = eSubRarity::Common_0;
  eCardRarity itemRarity = eCardRarity::Common;
  eItemType itemType = eItemType::CARD_ACTION;

  void Fields(JsonFields& field) {
    field("subRarity", subRarity, JsonFields::ByName);
    field("itemRarity", itemRarity, JsonFields::ByName);
    field("itemType", itemType, JsonFields::ByName);
  }
};

/// The tables do not trade that item for that currency.
struct NoPriceError : std::logic_error {
  using logic_error::logic_error;
};

/// Which items exist and what they cost. The game shows these prices and the server charges them.
class EconomyDefinitionGenerator {
 public:
  using BasePrices = std::map<eItemType, std::map<eSubRarity, int>>;
  using Currencies = std::map<eItemType, std::vector<eCurrency>>;

  /// Replaces each table whose key is present. The catalogue, if given, takes over the rarities of the items it has.
  void FillConfigs(const RemoteConfig& config, CosmeticCardDictSo* cosmetics = nullptr);

  /// Fails with `NoPriceError`, or with `std::out_of_range` for a listed currency other than COIN and TIFO.
  int GetPrice(const std::string& itemId, bool isBuy, eCurrency currency) const;
  /// The same, with none for an item that is not traded for the currency.
  std::optional<int> FindPrice(const std::string& itemId, bool isBuy, eCurrency currency) const;

  /// In the order the collection shows them: by price step, then as configured.
  const std::vector<std::string>& GetTypeItems(eItemType type) const;
  /// An item that is not in the tables counts as the cheapest.
  eSubRarity PriceStepOf(const std::string& itemId) const { return _itemsConfig[itemId].subRarity; }

  const BasePrices& RarityConfig() const { return _rarityConfig; }
  const SerializableDictionary<std::string, ItemConfig>& ItemsConfig() const { return _itemsConfig; }
  const Currencies& BuyConfig() const { return _buyConfig; }
  const Currencies& SellConfig() const { return _sellConfig; }
  const std::map<eItemType, std::vector<std::string>>& TypeItems() const { return _typeItems; }
  float BuyToSellFactor() const { return _buyToSellFactor; }
  float CoinToTifoFactor() const { return _coinToTifoFactor; }
  int Seed() const { return _seed; }

 private:
  void RebuildTypeItems();
  void SetRarities(CosmeticCardDictSo& cosmetics) const;

  BasePrices _rarityConfig;
  SerializableDictionary<std::string, ItemConfig> _itemsConfig;
  Currencies _buyConfig;
  Currencies _sellConfig;
  std::map<eItemType, std::vector<std::string>> _typeItems;
  float _buyToSellFactor = 0.25f;
  float _coinToTifoFactor = 5;
  int _seed = 1000;
};

}  // namespace marma
