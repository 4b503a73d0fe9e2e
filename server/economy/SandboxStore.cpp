/*
 * Runs a test store whose receipts the server signs itself. Placing an order, or listing the open
 * ones, yields a receipt that ties order, product and player together; redeeming checks that
 * receipt and grants the rewards of the matching catalogue purchase. Confirming an order grants
 * nothing. Orders are kept in store_orders, and the signing key comes from the Secret named
 * "sandbox-store".
 */
#include "server/economy/Account.h"
#include "server/economy/EconomyRoutes.h"
#include "server/store/Crypto.h"
#include "server/store/Secrets.h"
#include "server/store/StoreOrders.h"

namespace marma::server {
namespace {

constexpr auto kProductsFile = "economy/sandbox-store.json";

struct PurchaseData {
  std::string orderId;
  std::string productId;
  std::string playerId;

  void Fields(JsonFields& field) {
    field("orderId", orderId);
    field("productId", productId);
    field("playerId", playerId);
  }
};

/// The payload of a receipt.
struct SignedPurchase {
  std::string json;
  std::string signature;

  void Fields(JsonFields& field) {
    field("json", json);
    field("signature", signature);
  }
};

std::string SignatureOf(Transaction& db, std::string_view purchaseData) {
  return Sign(Secret(db, "sandbox-store"), purchaseData);
}

StoreOrder WithReceipt(Call& call, const store_orders::Order& order) {
  // The signature covers this exact text, so it travels as a string inside the payload, and the
  // payload as a string inside the receipt. Embedding it as a nested object could reorder or
  // reformat it and break the comparison in Redeem.
  const std::string data = ToJson(PurchaseData{order.id, order.productId, call.playerId});
  const std::string payload = ToJson(SignedPurchase{data, SignatureOf(call.db, data)});
  return {order.id, order.productId, Json::Object({{"Store", "GooglePlay"}, {"Payload", payload}}).Dump()};
}

StoreOrder PlaceOrder(const std::vector<StoreProduct>& products, Call& call) {
  const auto productId = call.Argument<std::string>("productId");
  if (std::ranges::count(products, productId, &StoreProduct::id) == 0) throw Refusal(404, "There is no such product.");
  return WithReceipt(call, store_orders::Place(call.db, call.playerId, productId, call.now));
}

std::vector<StoreOrder> GetOpenOrders(Call& call) {
  std::vector<StoreOrder> orders;
  // Receipts are not read back from the order but built and signed again on each request.
  for (const auto& order : store_orders::OpenOf(call.db, call.playerId)) orders.push_back(WithReceipt(call, order));
  return orders;
}

Json ConfirmOrder(Call& call) {
  if (!store_orders::Confirm(call.db, call.playerId, call.Path("id"))) throw Refusal(404, "There is no such order.");
  return Json::Object();
}

// Each check has its own status, and the order is the last to be touched: a receipt refused for
// its signature, player or product leaves the order open for a proper attempt.
RedeemPurchaseResult Redeem(const EconomyContent& economy, Call& call) {
  using enum VerificationStatus;
  const auto request = call.Body<RedeemPurchaseRequest>();
  // A client may send the signed text and signature as two fields or wrapped in one receipt; both
  // end up as the same pair.
  const auto [data, signature] = request.receipt.empty()
                                     ? SignedPurchase{request.purchaseData, request.signature}
                                     : ReadUntrusted<SignedPurchase>(ParseUntrusted(request.receipt));
  const auto* purchase = economy.catalogue.GetRealMoneyPurchase(request.realMoneyPurchaseId);
  if (!purchase) return {INVALIDCONFIGURATION};
  // This has to come before `data` is parsed below, since until the signature matches the text is
  // only what a client claims.
  if (!SameText(signature, SignatureOf(call.db, data))) return {INVALIDVERIFICATIONFAILED};

  const auto bought = FromJson<PurchaseData>(data);
  if (bought.playerId != call.playerId) return {INVALIDANOTHERPLAYER};
  // Ties the receipt to the purchase asked for, so that a receipt for one product cannot bring the
  // rewards of another.
  if (bought.productId != purchase->storeIdentifiers.googlePlayStore) return {INVALIDPRODUCTIDMISMATCH};
  // Fails for an order that was redeemed before, which keeps a receipt sent twice from granting
  // twice.
  if (!store_orders::Redeem(call.db, bought.orderId, call.now)) return {INVALIDALREADYREDEEMED};
  return {VALID, Account(economy, call).Grant(purchase->rewards, "order " + bought.orderId)};
}

}  // namespace

void AddSandboxStoreRoutes(Api& api, const Content& content, const EconomyContent& economy, bool isOpen) {
  // Products are read and compared with the catalogue even when the store is closed, so a missing
  // product stops the start-up in either case.
  const auto products = content.Read<std::vector<StoreProduct>>(kProductsFile);
  for (const auto& purchase : economy.catalogue.realMoneyPurchases) {
    if (std::ranges::count(products, purchase.storeIdentifiers.googlePlayStore, &StoreProduct::id) == 0) {
      throw ContentError(kProductsFile, "there is no product for " + purchase.id);
    }
  }

  // Closed routes are still registered, so a client gets the NoStore reason rather than an unknown
  // route.
  const auto ifOpen = [isOpen](Api::Handler handler) -> Api::Handler {
    if (isOpen) return handler;
    return [](Call&) -> Json { throw Refusal(404, EconomyReason::NoStore, "This server has no store."); };
  };
  api.Get("/v1/store/products", ifOpen([products](Call&) { return products; }));
  api.Get("/v1/store/orders", ifOpen(GetOpenOrders));
  api.Post("/v1/store/orders", ifOpen(std::bind_front(PlaceOrder, products)));
  api.Post("/v1/store/orders/{id}/confirmation", ifOpen(ConfirmOrder));
  api.Post("/v1/economy/receipts", ifOpen(std::bind_front(Redeem, std::cref(economy))));
}

}  // namespace marma::server
