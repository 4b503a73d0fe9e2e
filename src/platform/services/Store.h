#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/services/EconomyRecords.h"

namespace marma {

enum class PurchaseProcessingResult { Complete, Pending };

/// Hears a store's answers, on the main thread, for as long as it lives.
class StoreListener : public Lifetime {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::optional<std::string>& message) = 0;
  /// Also when the buyer changed their mind.
  virtual void OnPurchaseFailed(const std::string& description) = 0;
  /// An order that is left pending comes again at every start, until it is confirmed.
  virtual PurchaseProcessingResult ProcessPurchase(const StoreOrder& order) = 0;
};

/// The platform's store, which sells consumables for real money.
class Store {
 public:
  virtual ~Store() = default;

  /// Makes this the store of this run of the game.
  static void Install(std::unique_ptr<Store> store);
  static Store& Get();

  virtual void Initialize(std::vector<std::string> productIds, StoreListener& listener) = 0;
  /// Null for a product that the store does not sell.
  virtual const StoreProduct* Product(std::string_view productId) const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const StoreOrder& order) = 0;
};

}  // namespace marma
