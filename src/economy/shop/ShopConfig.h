#pragma once

#include <variant>

#include "economy/records/ShopLayout.h"
#include "platform/core/Paths.h"
#include "platform/services/EconomyRecords.h"

namespace marma {

MARMA_ENUM(eShopActionType, Click, Buy);

void SendShopAction(eShopActionType action, std::string_view purchaseId);

using PurchaseDefinition = std::variant<VirtualPurchaseDefinition, RealMoneyPurchaseDefinition>;

/// The first cost, with its currency's inline picture.
std::string PriceText(const VirtualPurchaseDefinition& definition);

/// One thing that a shop item gives, as the shop shows it.
struct ShopGift {
  ShopGiftLook look;
  std::string id = {};
  int amount = 0;
  Picture iconSprite = {};
  Picture effectSprite = {};
  std::string itemText = {};

  /// Such a gift is granted but not shown.
  bool IsNull() const { return look.icons.empty(); }
  void Init(int newAmount, const std::string& itemId);
};

/// A tile of the shop, with the purchases behind its buttons.
struct ShopItem : ShopItemLayout {
  PurchaseType purchaseType = PurchaseType::VirtualPurchase;
  /// Whether the economy knows all of its purchases.
  bool isValidItem = false;
  std::vector<PurchaseDefinition> definitions = {};

  void SetPurchaseDefinition(PurchaseType type);
  /// One for each kind of reward. The buttons of a virtual item are ways to pay for the same thing, so only its first
  /// purchase counts.
  std::vector<ShopGift> ItemGifts() const;
};

struct ShopCategory {
  CategoryType categoryType;
  std::string categoryTitle;
  ShopCategorySize categorySize;
  std::vector<ShopItem> items = {};
};

/// The shop's layout, joined with the economy's configuration.
struct ShopConfig {
  std::vector<ShopCategory> categories;

  void InitItems(const ShopLayout& layout);
};

}  // namespace marma
