#pragma once

#include "menus/collection/CollectionScreens.h"

namespace marma {

/// A blueprint for sale, with its price.
class BlueprintBuyItem : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(BlueprintBuyItemBase)
  PART(UIActionCardBehaviour, actionCard)
  PART(Label, priceText)

 public:
  using Node::Node;

  void Init(const ActionCardSO& card, const std::string& itemId, std::string_view price);
  const UIActionCardBehaviour& ActionCard() const { return *_actionCard; }
  std::string PriceText() const { return _priceText->Text(); }
};

/// The touch target of the `BlueprintBuyItem` that it lies in.
class BlueprintBuyItemInteractable : public Selectable {
  Q_OBJECT
  QML_ELEMENT

 public:
  static inline Event<BlueprintBuyItem&> BlueprintSelected;

  using Selectable::Selectable;

 private:
  void OnTapped() override { BlueprintSelected.Raise(*FindInParents<BlueprintBuyItem>()); }
};

/// The blueprints of one card class, for sale.
class BuyItemsContainer : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(BuyItemsContainerBase)
  PART(FlexibleGrid, grid)
  Q_PROPERTY(QString cardClass MEMBER _cardClass NOTIFY cardClassChanged REQUIRED)

 public:
  using Node::Node;

  void FillGrid();
  void EmptyGrid() { _grid->DestroyChildren(); }

 signals:
  void cardClassChanged();

 private:
  /// The name of a `CardClass`.
  QString _cardClass;
};

/// Sells blueprints for TIFO.
class TifoCraftingScreen : public CollectionSubScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(TifoCraftingScreenBase)
  PART(UICardPanel, cardPanel)

 public:
  Task<> Close(NavigationArgs args) override;

 private:
  void OnEnabled() override;
  void InitGrids();
  void EmptyGrids();
  void OnBlueprintSelected(const BlueprintBuyItem& tile);
  Task<> BuyBlueprint(std::string itemId);
};

/// The bench on which ten blueprints of a card become the card.
class BlueprintsToCardScreen : public CollectionSubScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(BlueprintsToCardScreenBase)
  PART(UICardPanel, cardPanel)
  PART(GridSlot, bluePrintStackSlot)
  PART(UIActionCardBehaviour, placedCard)
  PART(UIActionCardBehaviour, outputCard)
  PART(Label, placedCount)
  PART(Button, convertButton)

 public:
  Task<> Open(NavigationArgs args) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnCardSelected(UIStack& stack) override;

  void ReloadItems();
  void Choose(UIStack& stack);
  void SlotClickCallBack();
  void CheckState();
  void LockOtherStacks(bool locked);
  Task<bool> ConvertBlueprints();
  void InitRewardPanel(const std::string& itemId);

  UIStack* _chosenCardStack = nullptr;
  int _blueprintsCount = 0;
  bool _isUpdating = false;
};

}  // namespace marma
