/*
 * Fills grids with one stack per item id and takes copies from them or gives them back. FillGrid
 * empties the grid, then walks the configured types, adding defaults first and then the owned or
 * the listed items. Each goes through InitNewStack, which relies on the subclass for the card, the
 * template, a filter and the last setup. Owned and unowned stacks are kept in two dictionaries by
 * id, the form that the static methods search.
 */
#include "menus/collection/grids/ItemContainers.h"

#include "economy/EconomyManager.h"
#include "economy/records/EconomyDefinitionGenerator.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "rules/CardFactorySO.h"

namespace marma {
namespace {

const InventoryManager& Inventory() {
  return EconomyManager::InventoryManagerInstance();
}

// Null when the inventory has no record of the item. The pointer leads into the inventory's own
// dictionary, so use it at once and do not keep it.
const PlayerItemData* OwnedRecord(const std::string& itemId) {
  const auto& records = Inventory().itemDataListsDict;
  const auto record = records.find(itemId);
  return record == records.end() ? nullptr : &record->second;
}

}  // namespace

const ActionCardSO& ActionCardOf(std::string_view itemId) {
  const auto effect = ParseEnum<Effect>(ItemNameOf(itemId));
  if (!effect) throw std::out_of_range(fmt::format("{0} is not a card.", itemId));
  return MasterManagerSO::GetActionCardSo(CardId(*effect));
}

UIStack* InventoryItemContainerBase::TryRemoveItemFromGrid(const StacksDict& stacks, const std::string& itemId) {
  const auto found = stacks.find(itemId);
  // The copy is taken as part of the test, so a stack comes back only if it gave one.
  return found != stacks.end() && found->second->TryRemoveItem() ? found->second : nullptr;
}

UIStack* InventoryItemContainerBase::TryAddItemFromGrid(const StacksDict& stacks, const std::string& itemId) {
  const auto found = stacks.find(itemId);
  return found != stacks.end() && found->second->ReturnItem(itemId) ? found->second : nullptr;
}

void InventoryItemContainerBase::OnEnabled() {
  if (!_autoFill) return;
  EconomyManager::InventoryRefreshed().Subscribe(WhileEnabled(), [this] { FillGrid(); });
  FillGrid();
}

void InventoryItemContainerBase::OnDisabled() {
  if (_autoFill) ReturnCurrentStacksToPool();
}

void InventoryItemContainerBase::ReturnCurrentStacksToPool() {
  // Both dictionaries hold plain pointers to stacks among these children, so they must be emptied
  // along with them.
  _grid->DestroyChildren();
  _ownedStacksDict.clear();
  _unOwnedStacksDict.clear();
}

void InventoryItemContainerBase::FillGrid() {
  ReturnCurrentStacksToPool();
  for (const QString& name : _itemsTypes) {
    const eItemType type = ParseEnum<eItemType>(FromQt(name)).value();
    // Defaults go first: if the same id turns up again below, the owned stack made here is kept.
    if (!_excludeDefaults) AddDefaultItems(type);
    _showOwnedOnly ? AddOwnedItems(type) : AddListedItems(type);
  }
}

void InventoryItemContainerBase::AddDefaultItems(eItemType type) {
  for (const std::string& id : DefaultItems()[type]) {
    const PlayerItemData item = GetDefaultItem(type, id);
    InitNewStack(type, id, &item);
  }
}

void InventoryItemContainerBase::AddOwnedItems(eItemType type) {
  const auto owned = Inventory().inventoryOwnedItemsNames.find(type);
  if (owned == Inventory().inventoryOwnedItemsNames.end()) {
    return Log::Info("[{0}] Type {1} not found.", ClassName(), type);
  }
  for (const std::string& id : owned->second) {
    if (const PlayerItemData* item = OwnedRecord(id)) {
      InitNewStack(type, id, item);
    } else {
      Log::Error("[{0}] PlayerItemData of {1} not found.", ClassName(), id);
    }
  }
}

void InventoryItemContainerBase::AddListedItems(eItemType type) {
  for (const std::string& id : MasterManagerSO::EconomyDefinitions().GetTypeItems(type)) {
    // A null record makes an unowned stack.
    InitNewStack(type, id, OwnedRecord(id));
  }
}

void InventoryItemContainerBase::InitNewStack(eItemType type, const std::string& itemId, const PlayerItemData* item) {
  // A free default may be listed or granted as well.
  if (_ownedStacksDict.contains(itemId)) return;
  // An exception ends here as a log line, so one item that cannot be shown does not stop the rest
  // of the grid.
  try {
    const CardSO& card = GetCardSo(itemId);
    if (!CheckStackBeforeInit(card)) return;
    auto& stack = *Instantiate<UIStack>(StackTemplate(), _grid);
    stack.SetName(itemId);
    item ? stack.Init(card, *item, type) : stack.Init(card, itemId, type);
    (item ? _ownedStacksDict : _unOwnedStacksDict).emplace(itemId, &stack);
    ProcessStack(stack);
  } catch (const std::exception& error) {
    Log::Error("Can't Init Stack {0}: {1}", itemId, error.what());
  }
}

// AddDefaultItems calls this outside the try block of InitNewStack. A type with defaults therefore
// needs an override or _excludeDefaults, or the whole fill ends in this exception.
PlayerItemData InventoryItemContainerBase::GetDefaultItem(eItemType type, const std::string&) const {
  throw std::logic_error(fmt::format("{0} has no default {1}.", ClassName(), type));
}

std::string InventoryItemContainerBase::ClassName() const {
  // QML adds a suffix to the classes that it extends.
  return FromQt(QString(metaObject()->className()).section("::", -1).section("_QML", 0, 0));
}

const std::string& ActionCardItemContainer::StackTemplate() const {
  return MasterManagerSO::cardFactorySO().actionCardStack;
}

void ActionCardItemContainer::ProcessStack(UIStack& stack) const {
  if (auto* cards = qobject_cast<ActionCardStack*>(&stack)) {
    // A negative _stackLimit asks the deck rules for the item's limit; 0 and above is used as it
    // is.
    cards->SetLimit(_stackLimit < 0 ? Inventory().deckConfig.GetLimit(stack.ItemId(), 1) : _stackLimit);
  }
}

bool ActionCardItemContainer::CheckStackBeforeInit(const CardSO& card) const {
  const CardClass shown = ParseEnum<CardClass>(FromQt(_cardType)).value();
  // The cast is unchecked, so a container set to a class other than All must be given action cards
  // only.
  return shown == CardClass::All || shown == static_cast<const ActionCardSO&>(card).cardClass;
}

const CardSO& CosmeticItemContainer::GetCardSo(const std::string& itemId) const {
  return MasterManagerSO::cosmeticSosDict().cosmeticsDict.at(itemId);
}

const std::string& CosmeticItemContainer::StackTemplate() const {
  return MasterManagerSO::cardFactorySO().cosmeticCardStack;
}

PlayerItemData CosmeticItemContainer::GetDefaultItem(eItemType type, const std::string& itemId) const {
  // A default counts as one copy, with the type's name as its inventory id.
  return {{.playersInventoryItemId = itemId, .inventoryItemId = std::string(NameOf(type))}, 1};
}

void CosmeticItemContainer::ProcessStack(UIStack& stack) const {
  if (auto* cosmetics = qobject_cast<CosmeticCardStack*>(&stack)) cosmetics->SetLimit(_stackLimit);
}

void PackItemContainer::FillGrid() {
  ReturnCurrentStacksToPool();
  // The placeholder is a child of the grid, so the next fill clears it away with the stacks.
  if (Inventory().packsDict.empty()) Instantiate(*_emptyPackTemplate, _grid);
  for (const auto& [packId, packs] : Inventory().packsDict) {
    // Packs under one id share a stack: 3 of them make one stack with a count of 3.
    const PlayerItemData item{{.inventoryItemId = packId}, static_cast<int>(packs.size())};
    InitNewStack(eItemType::PACK, packId, &item);
  }
}

const CardSO& PackItemContainer::GetCardSo(const std::string& itemId) const {
  return MasterManagerSO::cosmeticSosDict().cosmeticsDict.at(itemId);
}

const std::string& PackItemContainer::StackTemplate() const {
  return MasterManagerSO::cardFactorySO().packStack;
}

}  // namespace marma
