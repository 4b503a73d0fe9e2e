#pragma once

#include <map>

#include "economy/records/Items.h"
#include "platform/services/EconomyRecords.h"

namespace marma {

/// One item instance as the game keeps it.
struct InventoryItemData {
  std::string playersInventoryItemId = {};
  /// The id of its definition: the name of a type, a pack or a token.
  std::string inventoryItemId = {};
  std::string writeLock = {};
  /// JSON text.
  std::string instanceData = {};

  static InventoryItemData From(const PlayersInventoryItem& item) {
    return {item.playersInventoryItemId, item.inventoryItemId, item.writeLock, item.instanceData.Dump()};
  }

  void Fields(JsonFields& field) {
    field("playersInventoryItemId", playersInventoryItemId);
    field("inventoryItemId", inventoryItemId);
    field("writeLock", writeLock);
    field("instanceData", instanceData);
  }
};

/// A card, blueprint or cosmetic with the number of copies owned.
struct PlayerItemData : InventoryItemData {
  int count = 0;

  bool IsOwned() const { return !playersInventoryItemId.empty(); }
  /// A copy without the instance data, whose own count would go stale.
  PlayerItemData Clone() const { return {{playersInventoryItemId, inventoryItemId, writeLock}, count}; }

  void Fields(JsonFields& field) {
    InventoryItemData::Fields(field);
    field("count", count);
  }
};

struct InventoryLists {
  std::map<eItemType, std::vector<PlayersInventoryItem>> inventoryListsDict;
};

/// Names an item at one moment of its life: the write lock changes with every change to it.
struct ItemDetails {
  std::string playerInventoryItemId;
  std::string writeLock;

  std::string ToString() const { return playerInventoryItemId + " - " + writeLock; }

  void Fields(JsonFields& field) {
    field("playerInventoryItemId", playerInventoryItemId);
    field("writeLock", writeLock);
  }
};

struct CurrencyDetails {
  std::string currencyId;
  std::string writeLock;

  void Fields(JsonFields& field) {
    field("currencyId", currencyId);
    field("writeLock", writeLock);
  }
};

struct BuyItemRequest {
  ItemDetails itemDetails;
  CurrencyDetails currencyDetails;

  void Fields(JsonFields& field) {
    field("itemDetails", itemDetails);
    field("currencyDetails", currencyDetails);
  }
};

struct DissolveItemRequest {
  ItemDetails itemDetails;
  int count = 0;

  void Fields(JsonFields& field) {
    field("itemDetails", itemDetails);
    field("count", count);
  }
};

}  // namespace marma
