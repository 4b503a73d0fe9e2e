#pragma once

#include "platform/core/Task.h"
#include "platform/services/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace marma {

/// Asks the buyer to confirm a purchase, and says plainly that it is only a test.
class TestPurchaseSheet : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TestPurchaseSheetBase)
  PART(Node, sheet)
  PART(Label, title)
  PART(Label, description)
  PART(Label, price)
  PART(Button, buyButton)
  PART(Button, cancelButton)

 public:
  Task<bool> Ask(StoreProduct product);
};

/// A desktop's store. It takes no money, and opens only against a server that was started with `--sandbox`.
class SandboxStore : public Store {
 public:
  void Initialize(std::vector<std::string> productIds, StoreListener& listener) override;
  const StoreProduct* Product(std::string_view productId) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const StoreOrder& order) override;

 private:
  Task<> Open(std::vector<std::string> productIds);
  Task<> Sell(StoreProduct product);
  void Deliver(const StoreOrder& order);

  StoreListener* _listener = nullptr;
  std::vector<StoreProduct> _products;
};

}  // namespace marma
