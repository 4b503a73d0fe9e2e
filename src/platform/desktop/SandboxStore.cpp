/*
 * Runs a test store against the sandbox service. `Open` loads the products and delivers pending
 * orders; `Sell` asks the buyer, buys and delivers. `Initialize` must come first, because the
 * other tasks are spawned on the listener and report to it.
 */
#include "platform/desktop/SandboxStore.h"

#include <algorithm>

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"

namespace marma {

Task<bool> TestPurchaseSheet::Ask(StoreProduct product) {
  _title->SetText(product.title);
  _description->SetText(product.description);
  _price->SetText(product.priceText);
  // The sheet slides to its place from one sheet height away.
  Tween::LocalMoveY(*_sheet, 0).From(-_sheet->Size().y).For(250ms);

  const Completion<bool> answer;
  _buyButton->SetOnClick(*this, [answer] { answer.Resolve(true); });
  _cancelButton->SetOnClick(*this, [answer] { answer.Resolve(false); });
  co_return co_await answer;
}

void SandboxStore::Initialize(std::vector<std::string> productIds, StoreListener& listener) {
  _listener = &listener;
  _listener->Spawn(Open(std::move(productIds)));
}

// The pointer leads into `_products`, so it holds only until `Open` changes that list.
const StoreProduct* SandboxStore::Product(std::string_view productId) const {
  const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
  return found == _products.end() ? nullptr : &*found;
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
  // `Sell` takes the product by value, so its copy lasts while the sheet waits.
  if (const StoreProduct* product = Product(productId)) return _listener->Spawn(Sell(*product));
  _listener->OnPurchaseFailed("ProductUnavailable");
}

void SandboxStore::ConfirmPendingPurchase(const StoreOrder& order) {
  _listener->Spawn(Services::Get().sandboxStore.Confirm(order.id));
}

Task<> SandboxStore::Open(std::vector<std::string> productIds) {
  std::vector<StoreOrder> pending;
  // Nothing is reported until both requests succeed; a failure of either fails the whole opening.
  try {
    _products = co_await Services::Get().sandboxStore.GetProducts();
    pending = co_await Services::Get().sandboxStore.GetPendingOrders();
  } catch (const ServiceError& error) {
    co_return _listener->OnInitializeFailed(error.what());
  }

  std::erase_if(_products,
                [&](const StoreProduct& product) { return std::ranges::count(productIds, product.id) == 0; });
  // The listener hears that the store is open before it is handed any pending order.
  _listener->OnInitialized();
  for (const StoreOrder& order : pending) Deliver(order);
}

Task<> SandboxStore::Sell(StoreProduct product) {
  auto* sheet = Instantiate<TestPurchaseSheet>(&Stage::Current().LayerRoot(Layer::System));
  const bool agreed = co_await sheet->Ask(product);
  sheet->Destroy();
  if (!agreed) co_return _listener->OnPurchaseFailed("UserCancelled");

  try {
    const StoreOrder order = co_await Services::Get().sandboxStore.Buy(product.id);
    Deliver(order);
  } catch (const ServiceError& error) {
    _listener->OnPurchaseFailed(error.what());
  }
}

void SandboxStore::Deliver(const StoreOrder& order) {
  // With any other result the order stays unconfirmed until the listener calls
  // `ConfirmPendingPurchase` itself.
  if (_listener->ProcessPurchase(order) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(order);
}

}  // namespace marma
