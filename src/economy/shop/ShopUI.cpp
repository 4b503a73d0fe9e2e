/*
 * Builds the shop's list on the first visit and keeps the tabs and the scroll position in step.
 * AddCategory places a title and a grid for each category and files the category's index with the
 * tab of its type. From then on a tapped tab scrolls to its first category, and a change in the
 * snapper lights the tab that holds the index.
 */
#include "economy/shop/ShopUI.h"

#include <algorithm>

#include "economy/shop/ShopManager.h"
#include "platform/scene/Templates.h"

namespace marma {

void ShopTab::SelectTab() {
  if (!_categories.empty()) tabSelected.Raise(*this);
}

Task<> ShopUI::Open(NavigationArgs args) {
  ShopManager::InitShop();
  if (!_isBuilt) InitUI(ShopManager::ShopConfig().categories);
  return UIMainScreen::Open(std::move(args));
}

void ShopUI::OnEnabled() {
  _scrollSnapper->snapperValueChanged.Subscribe(WhileEnabled(), std::bind_front(&ShopUI::MatchSnappedElement, this));
}

void ShopUI::InitUI(const std::vector<ShopCategory>& categories) {
  _shopParent->SetActive(true);
  for (const ShopCategory& category : categories) {
    // One real-money item is enough to hold back its whole category while the store is not
    // initialised. The list is built once, so a category left out here stays out for as long as
    // this screen exists.
    const bool needsStore = std::ranges::count(category.items, PurchaseType::RealPurchase, &ShopItem::purchaseType) > 0;
    if (!needsStore || ShopManager::IAPManager().IsInitialized()) AddCategory(category);
  }
  _scrollSnapper->InitSnapper();

  for (ShopTab* tab : _tabs) {
    tab->CheckTabAvailability();
    tab->tabSelected.Subscribe(*this, &ShopUI::UpdateTabs);
  }
  // Has to follow the subscriptions, since SelectTab acts through the event alone. An activeTab
  // that names no CategoryType makes value() throw.
  TabOf(ParseEnum<CategoryType>(FromQt(_activeTab)).value()).SelectTab();
  _isBuilt = true;
}

void ShopUI::AddCategory(const ShopCategory& category) {
  Instantiate<ShopTitle>(*_titleTemplate, _container)->InitTitle(category.categoryTitle);
  auto* view = Instantiate<ShopCategoryView>(*_categoryTemplate, _container);
  view->InitShopCategoryView(category);
  // Counts the categories added, not those configured, so a skipped one leaves no gap in the
  // indexes.
  TabOf(category.categoryType).AddCategoryToTab(_categoryCount++);

  for (const ShopItem& item : category.items) {
    if (item.isValidItem) Instantiate<ShopItemView>(*_itemTemplate, view)->InitItemView(item);
  }
}

ShopTab& ShopUI::TabOf(CategoryType type) const {
  const auto found = std::ranges::find_if(_tabs, [type](const ShopTab* tab) { return tab->Shows(type); });
  if (found == _tabs.end()) throw std::out_of_range(fmt::format("The shop has no tab for {0}", type));
  return **found;
}

// The tab must hold a category, which SelectTab checks before it raises the event. Titles and
// grids alternate in the container, so category 1 has its title at element 2 and its grid at
// element 3.
void ShopUI::UpdateTabs(ShopTab& selected) {
  const int categoryIndex = selected.Categories().front();
  MatchSnappedElement(categoryIndex);
  // Each category comes after its title.
  _scrollSnapper->SnapToElement(2 * categoryIndex);
}

void ShopUI::MatchSnappedElement(int categoryIndex) {
  for (ShopTab* tab : _tabs) {
    std::ranges::count(tab->Categories(), categoryIndex) > 0 ? tab->ActivateTab() : tab->DeactivateTab();
  }
}

}  // namespace marma
