#pragma once

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/services/Store.h"

namespace marma {

enum class eIAPManagerState { None, Initializing, InitializeCompleted, InitializeFailed };

/// Sells the real-money offers. The store hears that an order is done only after the server has redeemed its receipt,
/// so whenever the game dies, the player gets what they paid for exactly once.
class IAPManager : public StoreListener {
 public:
  /// Raised with the purchase id, when an order has been redeemed and confirmed.
  Event<const std::string&> IAP_Purchase_Successfull;
  Event<> InitializationSucceeded;
  Event<> InitializationFailed;

  void Init_IAP();
  Task<> AwaitInitialization();
  bool IsInitialized() const { return _state == eIAPManagerState::InitializeCompleted; }

  void MakePurchase(const std::string& storeProductId);
  /// Throws for a product that the store does not sell.
  const StoreProduct& GetProductData(const RealMoneyPurchaseDefinition& definition) const;

  void OnInitialized() override;
  void OnInitializeFailed(const std::optional<std::string>& message) override;
  void OnPurchaseFailed(const std::string& description) override;
  PurchaseProcessingResult ProcessPurchase(const StoreOrder& order) override;

 private:
  Task<> Redeem(StoreOrder order);
  void ConfirmPendingPurchase(const StoreOrder& order, VerificationStatus status, const std::string& purchaseId);
  void EndPurchaseProcess();

  eIAPManagerState _state = eIAPManagerState::None;
  bool _isPurchaseProcessStarted = false;
};

}  // namespace marma
