/*
 * Shows currency balances in the views found below the header. Creation indexes those views by
 * currency id; enabling fills them from the cached balances, subscribes to later ones and starts a
 * refresh, whose reply arrives through the same event.
 */
#include "economy/CurrencyHudView.h"

#include "economy/EconomyManager.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/core/Runtime.h"

namespace marma {

void CurrencyItemView::SetBalance(std::int64_t balance) {
  _balanceField->SetText(ExtensionMethods::Format(std::to_string(balance)));
}

void CurrencyHudView::OnCreated() {
  for (CurrencyItemView* view : FindAll<CurrencyItemView>()) {
    if (!_itemViewsDict.emplace(view->DefinitionId(), view).second) {
      throw std::logic_error("The header shows " + view->DefinitionId() + " twice.");
    }
  }
}

void CurrencyHudView::OnEnabled() {
  // A balance that the server has not told yet shows no figure, rather than a 0 that the player might believe.
  for (const auto& [id, view] : _itemViewsDict) {
    const auto known = EconomyManager::PlayerCachedBalances().TryGetCurrencyDetails(id);
    if (known) view->SetBalance(known->balance);
  }
  // Subscribed before the refresh starts, so its reply cannot be missed.
  EconomyManager::BalanceRefreshed().Subscribe(WhileEnabled(), std::bind_front(&CurrencyHudView::SetBalances, this));
  AppLifetime().Spawn(EconomyManager::RefreshCurrencyBalances(false));
}

void CurrencyHudView::SetBalances(const std::optional<GetBalancesResult>& reply) {
  // A failed refresh brings no reply, and the figures already shown stay.
  if (!reply) return;
  for (const auto& [currencyId, balance] : reply->balances) {
    const auto view = _itemViewsDict.find(currencyId);
    // A currency without a view in this header is passed over.
    if (view != _itemViewsDict.end()) view->second->SetBalance(balance);
  }
}

}  // namespace marma
