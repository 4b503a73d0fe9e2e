#pragma once

#include "menus/collection/grids/ItemContainers.h"
#include "menus/collection/widgets/GridSlot.h"
#include "menus/collection/widgets/UICardPanel.h"

namespace marma {

/// The collection's front page. It fetches the inventory and the loadout the first time it opens.
class CollectionMainScreen : public UIMainScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(CollectionMainScreenBase)

 public:
  Task<> Open(NavigationArgs args) override;

 private:
  bool _isInitialized = false;
};

/// What the collection's sub screens share: they fade in and out, hold grids, and hear of tapped stacks while open.
class CollectionSubScreen : public UISubScreen {
  Q_OBJECT
  QML_ANONYMOUS
  /// In seconds.
  TUNING(float, fadeInTime, 0.1f)
  TUNING(float, fadeOutTime, 0.1f)

 public:
  /// A copy was put into a slot or a place of the loadout.
  static inline Event<> CardPlaced;

  Task<> Open(NavigationArgs args) override;
  Task<> Close(NavigationArgs args) override;

 protected:
  void OnEnabled() override;
  virtual void OnCardSelected(UIStack&) {}

  /// Activates the screen. The fade may be awaited.
  Tween FadeIn();
  void FillGrids();
  /// Shows a copy that was taken from the stack in the row. A tap there returns it, and then runs `onReturned`.
  void PlaceInRow(GridSlotController& row, UIStack& stack, std::function<void()> onReturned);
};

/// Every action card, owned or not. A tap shows its details.
class ActionCardsPokeDexScreen : public CollectionSubScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ActionCardsPokeDexScreenBase)
  PART(UICardPanel, cardPanel)

 private:
  void OnCardSelected(UIStack& stack) override;
};

/// Every cosmetic. Those that the player lacks are for sale.
class CosmeticsPokeDex : public CollectionSubScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(CosmeticsPokeDexBase)
  PART(UICardPanel, cardPanel)

 public:
  Task<> Open(NavigationArgs args) override;

 private:
  /// Not the stack itself, which the refresh that follows a purchase replaces.
  struct Offer {
    std::string itemId;
    const CardSO* card;
    eItemType type;
    int price;
  };

  void OnEnabled() override;
  void OnCardSelected(UIStack& stack) override;
  void RefreshContainers() { FillGrids(); }
  Task<> PurchaseCard(Offer offer);
};

/// Tells analytics that the player has looked at an item.
void ReportShown(const std::string& itemId, eItemType type);

}  // namespace marma
