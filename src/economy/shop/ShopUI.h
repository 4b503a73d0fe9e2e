#pragma once

#include <QQmlComponent>

#include "economy/shop/ScrollSnapper.h"
#include "economy/shop/ShopViews.h"
#include "shell/navigation/UIContainers.h"

namespace marma {

/// Leads to the categories of one type. Without any it cannot be tapped.
class ShopTab : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShopTabBase)
  /// The name of a `CategoryType`.
  SETTING(QString, categoryType)

 public:
  Event<ShopTab&> tabSelected;

  bool Shows(CategoryType type) const { return FromQt(_categoryType) == NameOf(type); }
  /// Indexes among the screen's category views.
  const std::vector<int>& Categories() const { return _categories; }
  void AddCategoryToTab(int categoryIndex) { _categories.push_back(categoryIndex); }

  void SelectTab();
  void ActivateTab() { SetTone(Tone::Gold); }
  void DeactivateTab() { SetTone(Tone::Navy); }
  void EnableTab() { SetInteractable(true); }
  void DisableTab() { SetInteractable(false); }
  void CheckTabAvailability() { _categories.empty() ? DisableTab() : EnableTab(); }

 private:
  void OnCreated() override { Clicked.Subscribe(*this, &ShopTab::SelectTab); }

  std::vector<int> _categories;
};

/// The shop: one long list of categories, built at the first visit, and tabs that jump along it.
class ShopUI : public UIMainScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShopUIBase)
  PART(Node, shopParent)
  PART(Node, container)
  PART(ScrollSnapper, scrollSnapper)
  PARTS(ShopTab, tabs)
  PART(QQmlComponent, titleTemplate)
  PART(QQmlComponent, categoryTemplate)
  PART(QQmlComponent, itemTemplate)
  /// The name of the `CategoryType` that the first visit starts at.
  SETTING(QString, activeTab)

 public:
  Task<> Open(NavigationArgs args) override;

 private:
  void OnEnabled() override;

  void InitUI(const std::vector<ShopCategory>& categories);
  void AddCategory(const ShopCategory& category);
  ShopTab& TabOf(CategoryType type) const;
  void UpdateTabs(ShopTab& selected);
  void MatchSnappedElement(int categoryIndex);

  int _categoryCount = 0;
  bool _isBuilt = false;
};

}  // namespace marma
