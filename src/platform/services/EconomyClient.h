#pragma once

#include "platform/services/EconomyRecords.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

struct EconomyError : ServiceError {
  using ServiceError::ServiceError;
};

/// The server looked at a receipt and did not redeem it; `result.status` says why.
struct PurchaseFailedError : EconomyError {
  explicit PurchaseFailedError(RedeemPurchaseResult verdict);

  RedeemPurchaseResult result;
};

/// The player's currencies and items, and the purchases that change them. Every failure is an `EconomyError`.
class EconomyClient {
 public:
  explicit EconomyClient(ServiceConnection& connection) : _connection(connection) {}

  Task<> SyncConfiguration();
  /// As last synchronised; empty before.
  const EconomyConfiguration& Configuration() const { return _configuration; }

  Task<GetBalancesResult> GetBalances(int itemsPerFetch = 100);
  /// Pass a page's `next` as `after` to get the page behind it.
  Task<GetInventoryResult> GetInventory(int itemsPerFetch = 100, std::string after = {});

  Task<MakeVirtualPurchaseResult> MakeVirtualPurchase(std::string purchaseId);
  /// Any status but VALID is a `PurchaseFailedError`.
  Task<RedeemPurchaseResult> RedeemPurchase(RedeemPurchaseRequest request);

 private:
  ServiceConnection& _connection;
  EconomyConfiguration _configuration;
};

/// The store that stands in for a phone's, on a server started with `--sandbox`: it signs receipts and takes no money.
/// On any other server every call fails with `EconomyReason::NoStore`.
class SandboxStoreClient {
 public:
  explicit SandboxStoreClient(ServiceConnection& connection) : _connection(connection) {}

  Task<std::vector<StoreProduct>> GetProducts();
  Task<StoreOrder> Buy(std::string productId);
  /// The orders that were never confirmed, oldest first.
  Task<std::vector<StoreOrder>> GetPendingOrders();
  Task<> Confirm(std::string orderId);

 private:
  ServiceConnection& _connection;
};

}  // namespace marma
