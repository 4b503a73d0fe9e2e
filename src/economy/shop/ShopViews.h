#pragma once

#include <QQmlComponent>

#include "economy/shop/ShopConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// The heading over a category.
class ShopTitle : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShopTitleBase)
  PART(Label, titleText)

 public:
  void InitTitle(const std::string& title) { _titleText->SetText(title); }
};

/// The grid of a category's items.
class ShopCategoryView : public GridGroup {
  Q_OBJECT
  QML_ELEMENT

 public:
  void InitShopCategoryView(const ShopCategory& category);
};

/// One gift of an item: its picture, how many, and what it is called.
class ShopGiftView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShopGiftViewBase)
  PART(PictureView, iconImage)
  PART(PictureView, effectImage)
  PART(Label, amountText)
  PART(Label, nameText)

 public:
  void Init(const ShopGift& gift);
};

/// A tile of the shop. It is named for its first purchase, and each of its buttons for its own.
class ShopItemView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShopItemViewBase)
  PARTS(Button, purchaseButtons)
  /// The whole tile, which buys what the first button does.
  PART(Button, frameButton)
  PART(Node, giftsContainer)
  PART(QQmlComponent, giftTemplate)
  PART(Node, offerImage)
  PARTS(Label, offerLabels)

 public:
  void InitItemView(const ShopItem& item);

 private:
  void InitPurchaseButton(Button& button, const PurchaseDefinition& definition);
  void InitOfferBanner();

  ShopItem _item;
};

}  // namespace marma
