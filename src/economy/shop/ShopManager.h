#pragma once

#include "economy/shop/IAPManager.h"
#include "economy/shop/ShopConfig.h"

namespace marma {

/// The shop's catalogue for this run, and what happens when something in it is tapped.
namespace ShopManager {

/// Reads "Shop_Config" and opens the store, once. The economy's configuration must have been fetched.
void InitShop();

const marma::ShopConfig& ShopConfig();
marma::IAPManager& IAPManager();

/// Asks the player to confirm a virtual purchase, or hands a real-money one to the store.
void HandleShopPurchase(const PurchaseDefinition& definition, const ShopItem& item);

}  // namespace ShopManager

}  // namespace marma
