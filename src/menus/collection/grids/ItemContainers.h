#pragma once

#include <QQmlComponent>
#include <map>

#include "menus/collection/grids/FlexibleGrid.h"
#include "menus/collection/grids/UIStack.h"

namespace marma {

/// By item id.
using StacksDict = std::map<std::string, UIStack*>;

/// The card that an action card's or a blueprint's id stands for. Any other id is a `std::out_of_range`.
const ActionCardSO& ActionCardOf(std::string_view itemId);

/// A grid with one stack for each item of some kinds, built from the inventory.
class InventoryItemContainerBase : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  /// Names of `eItemType`, in the order they are shown.
  TUNING(QStringList, itemsTypes, {})
  /// Fills itself when it is enabled and whenever the inventory changes.
  TUNING(bool, autoFill, false)
  TUNING(bool, showOwnedOnly, true)
  TUNING(bool, excludeDefaults, false)

 public:
  using Node::Node;

  /// Starts from an empty grid: no earlier stack survives, and nothing is taken or locked.
  virtual void FillGrid();
  /// The free defaults count as owned.
  const StacksDict& OwnedStacksDict() const { return _ownedStacksDict; }
  const StacksDict& UnOwnedStacksDict() const { return _unOwnedStacksDict; }

  // These move one copy and answer its stack, or null when there is no such stack or it refuses.
  static UIStack* TryRemoveItemFromGrid(const StacksDict& stacks, const std::string& itemId);
  static UIStack* TryAddItemFromGrid(const StacksDict& stacks, const std::string& itemId);

 protected:
  PART(FlexibleGrid, grid)
  /// How many copies a stack lends before it locks.
  TUNING(int, stackLimit, 1)

  /// Throws for an item that the catalogue lacks.
  virtual const CardSO& GetCardSo(const std::string& itemId) const = 0;
  virtual const std::string& StackTemplate() const = 0;
  virtual PlayerItemData GetDefaultItem(eItemType type, const std::string& itemId) const;
  virtual void ProcessStack(UIStack&) const {}
  virtual bool CheckStackBeforeInit(const CardSO&) const { return true; }

  void ReturnCurrentStacksToPool();
  /// With no record, the item is not owned. An item that cannot be shown is logged and left out.
  void InitNewStack(eItemType type, const std::string& itemId, const PlayerItemData* item);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void AddDefaultItems(eItemType type);
  void AddOwnedItems(eItemType type);
  void AddListedItems(eItemType type);
  std::string ClassName() const;

  StacksDict _ownedStacksDict;
  StacksDict _unOwnedStacksDict;
};

/// Action cards or their blueprints. With a negative `stackLimit` each lends as many copies as a deck may hold.
class ActionCardItemContainer : public InventoryItemContainerBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(ActionCardItemContainerBase)
  Q_PROPERTY(QString cardType MEMBER _cardType NOTIFY cardTypeChanged)

 public:
  using InventoryItemContainerBase::InventoryItemContainerBase;

 signals:
  void cardTypeChanged();

 private:
  const CardSO& GetCardSo(const std::string& itemId) const override { return ActionCardOf(itemId); }
  const std::string& StackTemplate() const override;
  void ProcessStack(UIStack& stack) const override;
  bool CheckStackBeforeInit(const CardSO& card) const override;

  /// The name of a `CardClass`.
  QString _cardType = "All";
};

/// Avatars, balls, stadium parts, emotes or card backs.
class CosmeticItemContainer : public InventoryItemContainerBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(CosmeticItemContainerBase)

 public:
  using InventoryItemContainerBase::InventoryItemContainerBase;

 private:
  const CardSO& GetCardSo(const std::string& itemId) const override;
  const std::string& StackTemplate() const override;
  PlayerItemData GetDefaultItem(eItemType type, const std::string& itemId) const override;
  void ProcessStack(UIStack& stack) const override;
};

/// The unopened packs, or a placeholder when there are none.
class PackItemContainer : public InventoryItemContainerBase {
  Q_OBJECT
  QML_ELEMENT
  PART(QQmlComponent, emptyPackTemplate)

 public:
  using InventoryItemContainerBase::InventoryItemContainerBase;

  void FillGrid() override;

 private:
  const CardSO& GetCardSo(const std::string& itemId) const override;
  const std::string& StackTemplate() const override;
};

}  // namespace marma
