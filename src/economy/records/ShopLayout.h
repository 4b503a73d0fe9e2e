#pragma once

#include "platform/core/Json.h"
#include "platform/core/SerializableDictionary.h"

namespace marma {

MARMA_ENUM(CategoryType, Coins, Gems, Packs, WildCards, Offers);
MARMA_ENUM(ShopCategorySize, Small, Large);
MARMA_ENUM(PurchaseType, RealPurchase, VirtualPurchase);

/// One tile of the shop, with a button for each way to pay.
struct ShopItemLayout {
  std::vector<std::string> purchaseIds;
  /// The lines of its banner; none unless it is an offer.
  std::vector<std::string> offerTitle;

  bool IsOffer() const { return !offerTitle.empty(); }

  /// The first purchase decides for all. An item without any is an error.
  PurchaseType Type() const {
    const std::string& first = purchaseIds.at(0);
    return first == "MONEY" || first.ends_with("_MONEY") ? PurchaseType::RealPurchase : PurchaseType::VirtualPurchase;
  }

  void Fields(JsonFields& field) {
    field("itemPurchaseIds", purchaseIds, JsonFields::Required);
    field("offerTitle", offerTitle);
  }
};

struct ShopCategoryLayout {
  CategoryType categoryType = CategoryType::Coins;
  std::string categoryTitle;
  ShopCategorySize categorySize = ShopCategorySize::Small;
  std::vector<ShopItemLayout> items;

  void Fields(JsonFields& field) {
    field("CategoryType", categoryType, JsonFields::ByName);
    field("CategoryTitle", categoryTitle);
    field("CategorySize", categorySize, JsonFields::ByName);
    field("Items", items);
  }
};

/// The remote configuration value "Shop_Config": what the shop shows, in order. Prices come from the economy service.
struct ShopLayout {
  std::vector<ShopCategoryLayout> categories;

  void Fields(JsonFields& field) { field("categories", categories, JsonFields::Required); }
};

/// The custom data of a currency or item: how the shop pictures it.
struct ShopGiftLook {
  /// Icon keys by the largest amount that each stands for, from high to low.
  SerializableDictionary<int, std::string> icons;
  /// The key of the glow behind the icon.
  std::string effect;
  std::string name;

  void Fields(JsonFields& field) {
    field("Icons", icons);
    field("Effect", effect);
    field("Name", name);
  }
};

}  // namespace marma
