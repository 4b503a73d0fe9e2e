/*
 * Turns economy and sandbox store calls into server requests whose failures surface as
 * EconomyError. Apart from the configuration, which is kept for later look-ups, replies go
 * straight to the caller.
 */
#include "platform/services/EconomyClient.h"

namespace marma {

// The base class is built before `result`, so the status is read before the verdict is moved from.
PurchaseFailedError::PurchaseFailedError(RedeemPurchaseResult verdict)
    : EconomyError(ToInt(EconomyReason::ReceiptRejected), fmt::format("The receipt was rejected: {0}", verdict.status)),
      result(std::move(verdict)) {}

Task<> EconomyClient::SyncConfiguration() {
  // Assigned only once the fetch has succeeded, so a failure leaves the previous configuration in
  // place. Pointers from earlier look-ups do not survive the assignment.
  _configuration = co_await _connection.Fetch<EconomyError, EconomyConfiguration>("GET", "/v1/economy/configuration");
}

Task<GetBalancesResult> EconomyClient::GetBalances(int itemsPerFetch) {
  return _connection.Fetch<EconomyError, GetBalancesResult>(
      "GET", fmt::format("/v1/economy/balances?limit={0}", itemsPerFetch));
}

Task<GetInventoryResult> EconomyClient::GetInventory(int itemsPerFetch, std::string after) {
  // The first page is asked for with an empty `after`, which is still sent, as "limit=100&after=".
  return _connection.Fetch<EconomyError, GetInventoryResult>(
      "GET", fmt::format("/v1/economy/inventory?limit={0}&after={1}", itemsPerFetch, UrlEscape(after)));
}

Task<MakeVirtualPurchaseResult> EconomyClient::MakeVirtualPurchase(std::string purchaseId) {
  return _connection.Fetch<EconomyError, MakeVirtualPurchaseResult>("POST",
                                                                    "/v1/economy/purchases/" + UrlEscape(purchaseId));
}

Task<RedeemPurchaseResult> EconomyClient::RedeemPurchase(RedeemPurchaseRequest request) {
  auto result = co_await _connection.Fetch<EconomyError, RedeemPurchaseResult>("POST", "/v1/economy/receipts", request);
  // A request can succeed and still carry a refusal in its status. VALIDNOTREDEEMED is thrown as
  // well, so a caller that gets a result back knows that the receipt was redeemed.
  if (result.status != VerificationStatus::VALID) throw PurchaseFailedError(std::move(result));
  co_return result;
}

Task<std::vector<StoreProduct>> SandboxStoreClient::GetProducts() {
  return _connection.Fetch<EconomyError, std::vector<StoreProduct>>("GET", "/v1/store/products");
}

Task<StoreOrder> SandboxStoreClient::Buy(std::string productId) {
  return _connection.Fetch<EconomyError, StoreOrder>("POST", "/v1/store/orders",
                                                     Json::Object({{"productId", productId}}));
}

Task<std::vector<StoreOrder>> SandboxStoreClient::GetPendingOrders() {
  return _connection.Fetch<EconomyError, std::vector<StoreOrder>>("GET", "/v1/store/orders");
}

Task<> SandboxStoreClient::Confirm(std::string orderId) {
  // Until this succeeds, the order is still among those that GetPendingOrders lists.
  co_await _connection.Send<EconomyError>("POST", "/v1/store/orders/" + UrlEscape(orderId) + "/confirmation");
}

}  // namespace marma
