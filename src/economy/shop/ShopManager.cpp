/*
 * Carries a tap on a shop tile through to its reward popups. InitShop has to run first, because it
 * fills the catalogue and creates the store manager. Each tap records its item; a virtual purchase
 * then waits for a confirmation popup, while a real-money one goes straight to the store. Both end
 * in InitClaimingPopup, which looks the finished purchase up in the recorded item to show its
 * gifts.
 */
#include "economy/shop/ShopManager.h"

#include <algorithm>

#include "economy/EconomyManager.h"
#include "foundation/RemoteConfigManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/EconomyClient.h"
#include "shell/ScreenManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {

namespace ShopManager {
namespace {

struct State {
  marma::ShopConfig config;
  std::optional<marma::IAPManager> iapManager;
  bool isConfigured = false;
  /// The item that was tapped last.
  std::optional<ShopItem> activeItem;
  PopupHandle confirmationRequest;
};

State& Shop() {
  return PerRun<State>();
}

void ShowGift(const ShopGift& gift) {
  PopupManager& popups = PopupManager::Instance();
  PopupHandle request = popups.GetNewPopupRequest(ePopupDetail::ShopReward);
  if (request) {
    request->Sprite(0).sprite = gift.iconSprite;
    request->Message(1).message = gift.itemText;
  }
  // With no ShopReward request to fill, the gift falls back to the general Reward popup and the
  // empty handle is passed along.
  popups.EnqueueRequest(request ? ePopupDetail::ShopReward : ePopupDetail::Reward, request, {PopupAction{}});
}

void InitClaimingPopup(const std::string& purchaseId) {
  const auto& item = Shop().activeItem;
  // A purchase finishes some time after its tap, so its id is matched against the item tapped
  // last. If that is by now a different item, the general success popup appears instead of the
  // gifts.
  if (item && std::ranges::count(item->purchaseIds, purchaseId) > 0) {
    std::ranges::for_each(item->ItemGifts(), ShowGift);
  } else {
    // An order of an earlier run, which the store has only now delivered.
    PopupManager::Instance().EnqueueRequest(ePopupDetail::ShopPurchaseSuccessfull, {PopupAction{}});
  }
}

Task<> Purchase(std::string purchaseId) {
  try {
    co_await ScreenManager::LoadAsync(EconomyManager::MakeVirtualPurchase(purchaseId));
  } catch (const EconomyError&) {
    co_return;  // The player has been told why.
  }
  InitClaimingPopup(purchaseId);
  SendShopAction(eShopActionType::Buy, purchaseId);
}

void InitShopPopupConfirmation(const ShopGift& gift, const VirtualPurchaseDefinition& definition) {
  PopupManager& popups = PopupManager::Instance();
  PopupHandle& request = Shop().confirmationRequest;
  // One request serves the whole run and is refilled for each tap, so whatever differs between
  // items has to be set again below.
  if (!request) request = popups.GetNewPopupRequest(ePopupDetail::ShopPurchaseConfirmation);

  request->Message(0).message = gift.itemText;
  request->Sprite(1).sprite = gift.iconSprite;
  request->popupButtonActions.at(0).buttonMessage = PriceText(definition);
  // The id is copied because the definition may be gone when the player confirms.
  const PopupAction buy = [id = definition.id] { AppLifetime().Spawn(Purchase(id)); };
  popups.EnqueueRequest(ePopupDetail::ShopPurchaseConfirmation, request, {buy});
}

}  // namespace

void InitShop() {
  State& shop = Shop();
  if (shop.isConfigured) return;

  marma::IAPManager& iapManager = shop.iapManager.emplace();
  // Subscribed before Init_IAP, so that an order delivered while the store starts is still
  // announced.
  iapManager.IAP_Purchase_Successfull.Subscribe(iapManager, InitClaimingPopup);
  shop.config.InitItems(RemoteConfigManager::AppConfig().GetJson("Shop_Config").As<ShopLayout>());
  iapManager.Init_IAP();
  // Set last, so that a configuration that fails to load leaves the next call free to start again
  // with a new manager.
  shop.isConfigured = true;
}

const marma::ShopConfig& ShopConfig() {
  return Shop().config;
}

marma::IAPManager& IAPManager() {
  // Throws std::bad_optional_access before InitShop has created the manager.
  return Shop().iapManager.value();
}

void HandleShopPurchase(const PurchaseDefinition& definition, const ShopItem& item) {
  Shop().activeItem = item;
  if (const auto* purchase = std::get_if<VirtualPurchaseDefinition>(&definition)) {
    // The confirmation pictures the first gift alone, and at(0) throws for an item that has none.
    InitShopPopupConfirmation(item.ItemGifts().at(0), *purchase);
  } else {
    IAPManager().MakePurchase(std::get<RealMoneyPurchaseDefinition>(definition).storeIdentifiers.googlePlayStore);
  }
  std::visit([](const auto& purchase) { SendShopAction(eShopActionType::Click, purchase.id); }, definition);
}

}  // namespace ShopManager

}  // namespace marma
