#pragma once

#include "platform/core/Json.h"

namespace marma {

MARMA_ENUM(ConfigurationItemType, CURRENCY, INVENTORY_ITEM);

/// A currency, or a kind of item that can be bought or won.
struct ConfigurationItem {
  std::string id;
  /// How the shop shows it.
  Json customData = {};

  void Fields(JsonFields& field) {
    field("id", id, JsonFields::Required);
    field("customData", customData, JsonFields::OmitAbsent);
  }
};

/// So much of a currency, or so many of an item.
struct ItemQuantity {
  std::string id;
  int amount = 0;

  void Fields(JsonFields& field) {
    field("id", id, JsonFields::Required);
    field("amount", amount, JsonFields::Required);
  }
};

/// An exchange paid within the game.
struct VirtualPurchaseDefinition {
  std::string id;
  std::vector<ItemQuantity> costs;
  std::vector<ItemQuantity> rewards;

  void Fields(JsonFields& field) {
    field("id", id, JsonFields::Required);
    field("costs", costs);
    field("rewards", rewards);
  }
};

/// A product's id in each platform's store.
struct StoreIdentifiers {
  std::string googlePlayStore;
  std::string appleAppStore;

  void Fields(JsonFields& field) {
    field("googlePlayStore", googlePlayStore);
    field("appleAppStore", appleAppStore);
  }
};

/// What a store's receipt is good for.
struct RealMoneyPurchaseDefinition {
  std::string id;
  StoreIdentifiers storeIdentifiers;
  std::vector<ItemQuantity> rewards;

  void Fields(JsonFields& field) {
    field("id", id, JsonFields::Required);
    field("storeIdentifiers", storeIdentifiers);
    field("rewards", rewards);
  }
};

/// Everything that can be held and bought. The look-ups answer null for an unknown id.
struct EconomyConfiguration {
  std::vector<ConfigurationItem> currencies;
  std::vector<ConfigurationItem> inventoryItems;
  std::vector<VirtualPurchaseDefinition> virtualPurchases;
  std::vector<RealMoneyPurchaseDefinition> realMoneyPurchases;

  const VirtualPurchaseDefinition* GetVirtualPurchase(std::string_view id) const;
  const RealMoneyPurchaseDefinition* GetRealMoneyPurchase(std::string_view id) const;
  /// The currency or item that a cost or reward refers to.
  const ConfigurationItem* GetItem(std::string_view id) const;
  ConfigurationItemType TypeOf(std::string_view id) const;

  void Fields(JsonFields& field) {
    field("currencies", currencies);
    field("inventoryItems", inventoryItems);
    field("virtualPurchases", virtualPurchases);
    field("realMoneyPurchases", realMoneyPurchases);
  }
};

struct PlayerBalance {
  std::string currencyId;
  std::int64_t balance = 0;

  void Fields(JsonFields& field) {
    field("currencyId", currencyId);
    field("balance", balance);
  }
};

/// Lists only the currencies that the player has ever held, so it is empty for a new player.
struct GetBalancesResult {
  std::vector<PlayerBalance> balances;

  void Fields(JsonFields& field) { field("balances", balances); }
};

/// One item instance of the player's.
struct PlayersInventoryItem {
  std::string playersInventoryItemId;
  /// The id of its definition.
  std::string inventoryItemId;
  /// An object with "count" and, for a leaderboard token, its details.
  Json instanceData = {};
  std::string writeLock = {};

  void Fields(JsonFields& field) {
    field("playersInventoryItemId", playersInventoryItemId);
    field("inventoryItemId", inventoryItemId);
    field("instanceData", instanceData);
    field("writeLock", writeLock);
  }
};

/// One page of the inventory.
struct GetInventoryResult {
  std::vector<PlayersInventoryItem> items;
  /// Where the next page starts; none on the last.
  std::optional<std::string> next;

  void Fields(JsonFields& field) {
    field("items", items);
    field("next", next);
  }
};

struct CurrencyExchangeItem {
  std::string id;
  int amount = 0;

  void Fields(JsonFields& field) {
    field("Id", id);
    field("Amount", amount);
  }
};

struct InventoryExchangeItem {
  std::string id;
  int amount = 0;
  std::vector<std::string> playersInventoryItemIds = {};

  void Fields(JsonFields& field) {
    field("Id", id);
    field("Amount", amount);
    field("PlayersInventoryItemIds", playersInventoryItemIds);
  }
};

/// What a player was given.
struct Rewards {
  std::vector<CurrencyExchangeItem> currency;
  std::vector<InventoryExchangeItem> inventory;

  void Fields(JsonFields& field) {
    field("Currency", currency);
    field("Inventory", inventory);
  }
};

/// What a player paid.
using Costs = Rewards;

struct MakeVirtualPurchaseResult {
  Costs costs;
  Rewards rewards;

  void Fields(JsonFields& field) {
    field("costs", costs);
    field("rewards", rewards);
  }
};

/// A store's receipt, offered in exchange for a real-money purchase: either purchase data with its signature, or one
/// text that holds both.
struct RedeemPurchaseRequest {
  std::string realMoneyPurchaseId;
  std::string purchaseData = {};
  std::string signature = {};
  std::string receipt = {};
  int localCost = 0;
  std::string localCurrency = {};

  void Fields(JsonFields& field) {
    field("realMoneyPurchaseId", realMoneyPurchaseId, JsonFields::Required);
    field("purchaseData", purchaseData);
    field("signature", signature);
    field("receipt", receipt);
    field("localCost", localCost);
    field("localCurrency", localCurrency);
  }
};

MARMA_ENUM(VerificationStatus, VALID = 1, VALIDNOTREDEEMED, INVALIDALREADYREDEEMED, INVALIDVERIFICATIONFAILED,
           INVALIDANOTHERPLAYER, INVALIDCONFIGURATION, INVALIDPRODUCTIDMISMATCH);

struct RedeemPurchaseResult {
  VerificationStatus status = VerificationStatus::INVALIDVERIFICATIONFAILED;
  Rewards rewards = {};

  void Fields(JsonFields& field) {
    field("status", status, JsonFields::ByName);
    field("rewards", rewards);
  }
};

/// The `code` of a refusal by the economy service.
enum class EconomyReason { PurchaseNotFound = 10404, CannotAfford = 10504, NoStore = 10601, ReceiptRejected = 10602 };

/// A product as the store presents it.
struct StoreProduct {
  std::string id;
  std::string title;
  std::string description;
  double price = 0;
  std::string priceText;
  std::string currencyCode;

  void Fields(JsonFields& field) {
    field("id", id, JsonFields::Required);
    field("title", title);
    field("description", description);
    field("price", price);
    field("priceText", priceText);
    field("currencyCode", currencyCode);
  }
};

/// A purchase that the store has made and that the game has yet to confirm.
struct StoreOrder {
  std::string id;
  std::string productId;
  /// JSON text with "Store" and "Payload", as a phone's store writes it.
  std::string receipt;

  void Fields(JsonFields& field) {
    field("id", id);
    field("productId", productId);
    field("receipt", receipt);
  }
};

}  // namespace marma
