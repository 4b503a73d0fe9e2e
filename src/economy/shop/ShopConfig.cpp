/*
 * Builds the shop's categories from a layout and works out what each item sells and grants.
 * InitItems copies the layout and resolves each item's purchase ids against the economy
 * configuration; ItemGifts later merges the rewards of those definitions into a list for display.
 * Icons and effects come from shared dictionaries.
 */
#include "economy/shop/ShopConfig.h"

#include <algorithm>

#include "foundation/AnalyticsManager.h"
#include "foundation/MasterManagerSO.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/services/Services.h"

namespace marma {
namespace {

const EconomyConfiguration& Economy() {
  return Services::Get().economy.Configuration();
}

template <class Definition>
std::optional<PurchaseDefinition> IfFound(const Definition* definition) {
  return definition ? std::optional<PurchaseDefinition>(*definition) : std::nullopt;
}

// Rewards with the same id share one entry: 100 and then 50 run Init again with 150, so icon and
// text fit the total. A reward whose gift is null is left out.
void AddGifts(std::vector<ShopGift>& gifts, const std::vector<ItemQuantity>& rewards) {
  for (const auto& [id, amount] : rewards) {
    const ConfigurationItem* item = Economy().GetItem(id);
    ShopGift gift{item ? item->customData.As<ShopGiftLook>() : ShopGiftLook{}};
    if (gift.IsNull()) continue;

    const auto same = std::ranges::find(gifts, id, &ShopGift::id);
    ShopGift& listed = same != gifts.end() ? *same : gifts.emplace_back(std::move(gift));
    listed.Init(listed.amount + amount, id);
  }
}

}  // namespace

void SendShopAction(eShopActionType action, std::string_view purchaseId) {
  AnalyticsManager::SendShopEvent("ShopAction", NameOf(action), purchaseId);
}

std::string PriceText(const VirtualPurchaseDefinition& definition) {
  // Only the first cost is shown, and a definition without costs throws. A cost of 50 GEM gives
  // "50<sprite name=GEM>".
  const ItemQuantity& cost = definition.costs.at(0);
  return fmt::format("{0}<sprite name={1}>", cost.amount, cost.id);
}

void ShopGift::Init(int newAmount, const std::string& itemId) {
  amount = newAmount;
  id = itemId;
  // The loop runs to the end, so the last listed threshold not below the amount wins. With 1000,
  // 500 and 100 listed in that order and an amount of 300, 500's icon stays. An amount above all
  // thresholds leaves iconSprite unchanged.
  for (const auto& [threshold, icon] : look.icons) {
    if (threshold >= amount) iconSprite = MasterManagerSO::IconsSO().iconsDictionary.at(icon);
  }
  effectSprite = MasterManagerSO::ShopSO().spritesDictionary.at(look.effect);
  itemText = id == "COIN" || id == "GEM" ? ExtensionMethods::FormatInt(amount) : fmt::format("x{0}", amount);
}

// Stops at the first id that is not found and marks the item invalid, keeping the definitions
// found before it. Definitions are appended, so call it on a fresh item.
void ShopItem::SetPurchaseDefinition(PurchaseType type) {
  purchaseType = type;
  for (const std::string& id : purchaseIds) {
    const auto definition = type == PurchaseType::VirtualPurchase ? IfFound(Economy().GetVirtualPurchase(id))
                                                                  : IfFound(Economy().GetRealMoneyPurchase(id));
    isValidItem = definition.has_value();
    if (!isValidItem) return;
    definitions.push_back(*definition);
  }
}

std::vector<ShopGift> ShopItem::ItemGifts() const {
  std::vector<ShopGift> gifts;
  for (const PurchaseDefinition& definition : definitions) {
    std::visit([&gifts](const auto& purchase) { AddGifts(gifts, purchase.rewards); }, definition);
    // A virtual purchase lists the gifts of its first definition only; a real-money one adds up
    // all of its definitions.
    if (purchaseType == PurchaseType::VirtualPurchase) break;
  }
  return gifts;
}

void ShopConfig::InitItems(const ShopLayout& layout) {
  categories.clear();
  for (const ShopCategoryLayout& listed : layout.categories) {
    categories.push_back({listed.categoryType, listed.categoryTitle, listed.categorySize});
    for (const ShopItemLayout& item : listed.items) {
      // An item with an unknown id is still listed; isValidItem tells it apart.
      categories.back().items.emplace_back(ShopItem{item}).SetPurchaseDefinition(item.Type());
    }
  }
}

}  // namespace marma
