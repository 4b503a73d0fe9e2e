/*
 * Fills the shop's views from the catalogue. A tile checks that its parts suffice, keeps a copy of
 * its item, then sets up its buttons, gifts and offer banner. Taps go to ShopManager together with
 * the definition behind the button and the whole item.
 */
#include "economy/shop/ShopViews.h"

#include "economy/shop/ShopManager.h"
#include "platform/scene/Templates.h"

namespace marma {
namespace {

constexpr Vec2 kLargeCell{925, 450};
constexpr Vec2 kSmallCell{450, 600};

}  // namespace

void ShopCategoryView::InitShopCategoryView(const ShopCategory& category) {
  SetCellSize(category.categorySize == ShopCategorySize::Large ? kLargeCell : kSmallCell);
}

void ShopGiftView::Init(const ShopGift& gift) {
  _iconImage->SetPicture(gift.iconSprite);
  _effectImage->SetPicture(gift.effectSprite);
  _amountText->SetText(gift.itemText);
  _nameText->SetText(gift.look.name);
}

void ShopItemView::InitItemView(const ShopItem& item) {
  // Checked before anything is filled, because the loops below index the buttons and labels
  // without a check of their own. Having fewer definitions than buttons is fine: the spare buttons
  // are left as the template made them.
  if (std::ssize(item.definitions) > _purchaseButtons.size() || std::ssize(item.offerTitle) > _offerLabels.size()) {
    throw std::out_of_range("A tile has no room for all of " + item.purchaseIds.front());
  }

  // The click handlers read this copy, since the caller's item may be gone by the time of a tap.
  _item = item;
  SetName(item.purchaseIds.front());
  // Ids and definitions are paired by position, so both lists must keep the same order.
  for (int k = 0; k < std::ssize(item.definitions); ++k) {
    _purchaseButtons[k]->SetName("Buy_" + item.purchaseIds[k]);
    InitPurchaseButton(*_purchaseButtons[k], item.definitions[k]);
  }
  _frameButton->SetOnClick(*this, [this] { ShopManager::HandleShopPurchase(_item.definitions.front(), _item); });

  for (const ShopGift& gift : item.ItemGifts()) Instantiate<ShopGiftView>(*_giftTemplate, _giftsContainer)->Init(gift);
  InitOfferBanner();
}

void ShopItemView::InitPurchaseButton(Button& button, const PurchaseDefinition& definition) {
  button.SetActive(true);
  button.SetOnClick(*this, [this, definition] { ShopManager::HandleShopPurchase(definition, _item); });

  if (const auto* real = std::get_if<RealMoneyPurchaseDefinition>(&definition)) {
    // The store supplies this price, which is why ShopUI holds back real-money categories until
    // the store is initialised.
    button.SetText(ShopManager::IAPManager().GetProductData(*real).priceText);
    button.SetTone(Button::Tone::Green);
  } else {
    button.SetText(PriceText(std::get<VirtualPurchaseDefinition>(definition)));
  }
}

void ShopItemView::InitOfferBanner() {
  _offerImage->SetActive(_item.IsOffer());
  for (int i = 0; i < std::ssize(_item.offerTitle); ++i) _offerLabels[i]->SetText(_item.offerTitle[i]);
}

}  // namespace marma
