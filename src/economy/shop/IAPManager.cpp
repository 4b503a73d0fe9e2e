/*
 * Runs a real-money purchase from the store's order to the granted reward. MakePurchase starts the
 * store's dialogue; the store answers through the listener methods, and ProcessPurchase starts
 * Redeem, which sends the receipt to the economy service. Only a valid or already redeemed receipt
 * gets the order confirmed to the store. One order is redeemed at a time, guarded by a flag that
 * EndPurchaseProcess clears together with the loading overlay.
 */
#include "economy/shop/IAPManager.h"

#include <algorithm>

#include "economy/EconomyManager.h"
#include "economy/Utils.h"
#include "economy/shop/ShopConfig.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "shell/ScreenManager.h"

namespace marma {
namespace {

const RealMoneyPurchaseDefinition& DefinitionOf(const StoreOrder& order) {
  if (const auto* definition = EconomyManager::GetRealMoneyPurchaseByStoreID(order.productId)) return *definition;
  throw std::out_of_range("No purchase is sold as " + order.productId);
}

// The receipt is JSON naming its store. For Google Play the payload is a second JSON document held
// as a string, with the purchase data and its signature inside; for Apple the payload is passed on
// whole.
RedeemPurchaseRequest ReadReceipt(const StoreOrder& order, const std::string& purchaseId, const StoreProduct& product) {
  RedeemPurchaseRequest request{.realMoneyPurchaseId = purchaseId,
                                .localCost = static_cast<int>(product.price),
                                .localCurrency = product.currencyCode};
  const Json receipt = Json::Parse(order.receipt);
  const std::string& store = receipt["Store"].AsString();
  if (store == "GooglePlay") {
    const Json payload = Json::Parse(receipt["Payload"].AsString());
    // Passed on as the text it came in: the signature covers that exact text, so parsing and
    // rewriting it would break verification.
    request.purchaseData = payload["json"].AsString();
    request.signature = payload["signature"].AsString();
  } else if (store == "AppleAppStore") {
    request.receipt = receipt["Payload"].AsString();
  } else {
    throw std::out_of_range("Unknown store " + store);
  }
  return request;
}

// Takes the rewards by value so that they live in the coroutine across its awaits; the lambda
// refers to that copy. Balances and inventory are refreshed only if a reward of their kind was
// granted.
Task<> RefreshCurrencyAndInventory(std::vector<ItemQuantity> rewards) {
  const auto grants = [&rewards](ConfigurationItemType type) {
    const EconomyConfiguration& configuration = Services::Get().economy.Configuration();
    return std::ranges::any_of(rewards,
                               [&](const ItemQuantity& reward) { return configuration.TypeOf(reward.id) == type; });
  };
  const bool containsTicket = std::ranges::count(rewards, "TICKET", &ItemQuantity::id) > 0;
  if (grants(ConfigurationItemType::CURRENCY)) co_await EconomyManager::RefreshCurrencyBalances(containsTicket);
  if (grants(ConfigurationItemType::INVENTORY_ITEM)) co_await EconomyManager::RefreshInventory();
}

}  // namespace

void IAPManager::Init_IAP() {
  std::vector<std::string> productIds;
  for (const auto& purchase : EconomyManager::GetRealMoneyPurchases())
    productIds.push_back(purchase.storeIdentifiers.googlePlayStore);

  // Set before the store is called, so that a callback arriving during the call is not
  // overwritten.
  _state = eIAPManagerState::Initializing;
  Store::Get().Initialize(std::move(productIds), *this);
}

// Looks once per frame. It returns after a failure too, and at once if Init_IAP has not run, so
// success has to be read from IsInitialized.
Task<> IAPManager::AwaitInitialization() {
  while (_state == eIAPManagerState::Initializing) co_await NextFrame();
}

void IAPManager::MakePurchase(const std::string& storeProductId) {
  ScreenManager::StartLoading();
  Store::Get().InitiatePurchase(storeProductId);
}

const StoreProduct& IAPManager::GetProductData(const RealMoneyPurchaseDefinition& definition) const {
  if (const auto* product = Store::Get().Product(definition.storeIdentifiers.googlePlayStore)) return *product;
  throw std::out_of_range("The store does not sell " + definition.id);
}

void IAPManager::OnInitialized() {
  Log::Info("IAP Initialized Successfully");
  Log::Info("ID : {0}", Services::Get().authentication.PlayerId());
  // Set before the event is raised, so its handlers already see IsInitialized as true.
  _state = eIAPManagerState::InitializeCompleted;
  InitializationSucceeded.Raise();
}

void IAPManager::OnInitializeFailed(const std::optional<std::string>& message) {
  Log::Info("IAP Failed To Initialize{0}", message ? " With Message : " + *message : "");
  _state = eIAPManagerState::InitializeFailed;
  InitializationFailed.Raise();
}

void IAPManager::OnPurchaseFailed(const std::string& description) {
  ScreenManager::StopLoading();
  Log::Info("Failed To Purchase Through IAP With Message : {0}", description);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreOrder& order) {
  if (!std::exchange(_isPurchaseProcessStarted, true)) Spawn(Redeem(order));
  // Pending in every case: the order stays open with the store until ConfirmPendingPurchase. An
  // order that arrives during another's redemption gets the same answer, but no redemption starts
  // for it.
  return PurchaseProcessingResult::Pending;
}

// The order is a copy, because the coroutine goes on after ProcessPurchase has returned and its
// reference may be gone.
Task<> IAPManager::Redeem(StoreOrder order) {
  // Declared outside the try block, so the handler for a refused redemption can still use its id.
  RealMoneyPurchaseDefinition definition;
  RedeemPurchaseResult reply;
  try {
    definition = DefinitionOf(order);
    const RedeemPurchaseRequest request = ReadReceipt(order, definition.id, GetProductData(definition));
    reply = co_await Services::Get().economy.RedeemPurchase(request);
  } catch (const PurchaseFailedError& error) {
    Log::Warning("{0} {1}", error.what(), ToJson(error.result));
    // A refusal carries a status too, and an already redeemed receipt must still be confirmed, so
    // the decision is left to ConfirmPendingPurchase.
    co_return ConfirmPendingPurchase(order, error.result.status, definition.id);
  } catch (const std::exception&) {
    // Without this the flag would stay set and no later order would be redeemed. The order itself
    // remains unconfirmed.
    EndPurchaseProcess();
    throw;
  }

  // Confirmed before the refresh, so a refresh that fails cannot leave a redeemed order open.
  ConfirmPendingPurchase(order, reply.status, definition.id);
  co_await Utils::RefreshAfterSuccess(RefreshCurrencyAndInventory(definition.rewards));
}

void IAPManager::ConfirmPendingPurchase(const StoreOrder& order, VerificationStatus status,
                                        const std::string& purchaseId) {
  EndPurchaseProcess();
  // If the game dies between redemption and confirmation, redeeming the order again yields
  // INVALIDALREADYREDEEMED; accepting it lets the order be closed. With any other failing status
  // it stays open.
  if (status != VerificationStatus::VALID && status != VerificationStatus::INVALIDALREADYREDEEMED) {
    return Log::Error("[IAPManager] Failed To Redeem For Reason : {0}", status);
  }

  Log::Info("[IAPManager] Redeemed Successfully");
  Store::Get().ConfirmPendingPurchase(order);
  IAP_Purchase_Successfull.Raise(purchaseId);
  SendShopAction(eShopActionType::Buy, purchaseId);
}

void IAPManager::EndPurchaseProcess() {
  ScreenManager::StopLoading();
  _isPurchaseProcessStarted = false;
}

}  // namespace marma
