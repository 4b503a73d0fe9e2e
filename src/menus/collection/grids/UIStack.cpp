/*
 * Tracks how many copies of an item are owned and how many are taken, and turns that into locks,
 * dimming and count labels. Both Init overloads go through Show, which fills in the data before
 * CheckState picks the look; TryRemoveItem and ReturnItem change the count and run CheckState
 * again. The card stacks for actions and cosmetics differ in which cards they accept and how they
 * draw the used state.
 */
#include "menus/collection/grids/UIStack.h"

#include "platform/core/Log.h"

namespace marma {
namespace {

/// Only action cards are named for an effect.
bool IsActionCard(const CardSO& card) {
  return ParseEnum<Effect>(card.name).has_value();
}

}  // namespace

void UIStack::Init(const CardSO& card, const PlayerItemData& item, eItemType type) {
  if (!CanShow(card)) return Log::Error("Error Initializing Action Card Stack Because Of Type Error");
  Show(card, item.playersInventoryItemId, item, type);
}

void UIStack::Init(const CardSO& card, const std::string& itemId, eItemType type) {
  Show(card, itemId, std::nullopt, type);
}

void UIStack::Show(const CardSO& card, const std::string& itemId, std::optional<PlayerItemData> item, eItemType type) {
  _itemId = itemId;
  _playerItemData = std::move(item);
  _currentCount = OwnedCount();
  _cardBehaviour->Init(card, {}, type);
  // Runs before CheckState, which may hide or replace the count shown here.
  InitVisuals();
  CheckState();
}

void UIStack::InitVisuals() {
  _cardCountText->SetText(std::to_string(OwnedCount()));
  _cardCount->SetActive(OwnedCount() > 1);
}

bool UIStack::TryRemoveItem() {
  if (_currentCount == 0) return false;
  --_currentCount;
  CheckState();
  return true;
}

bool UIStack::ReturnItem(const std::string& itemId) {
  if (itemId != _itemId) {
    Log::Warning("[CardStack] item {0} cannot be added to {1} stack.", itemId, _itemId);
    return false;
  }
  ++_currentCount;
  CheckState();
  return true;
}

void CardStack::CheckState() {
  if (!IsOwned()) return UnOwnedState();
  TakenCount() > 0 ? UsedState() : UnUsedState();
}

void CardStack::UnOwnedState() {
  _dimmedImage->SetActive(true);
  SetLocked(true);
  _cardLock->SetActive(true);
  _usedCard->SetActive(false);
  _cardCount->SetActive(false);
}

void CardStack::UnUsedState() {
  _dimmedImage->SetActive(false);
  SetLocked(false);
  _cardLock->SetActive(false);
  _usedCard->SetActive(false);
  InitVisuals();
}

void CardStack::UsedState() {
  _dimmedImage->SetActive(false);
  // With 3 owned and a limit of 2, the second copy taken locks the stack although one is left.
  SetLocked(TakenCount() >= UsageLimit());
  _cardLock->SetActive(false);
  _usedCard->SetActive(true);
}

void CardStack::ShowTakenOfOwned() {
  _cardCountText->SetText(fmt::format("{0}/{1}", TakenCount(), OwnedCount()));
}

bool ActionCardStack::CanShow(const CardSO& card) const {
  return IsActionCard(card);
}

void ActionCardStack::SetLocked(bool locked) {
  CardStack::SetLocked(locked);
  // The used and unused states clear the dimming before they call SetLocked, so the lock has the
  // last word here.
  _dimmedImage->SetActive(locked);
}

void ActionCardStack::UsedState() {
  CardStack::UsedState();
  ShowTakenOfOwned();
  _cardCount->SetActive(true);
}

bool CosmeticCardStack::CanShow(const CardSO& card) const {
  return !IsActionCard(card);
}

void CosmeticCardStack::UsedState() {
  CardStack::UsedState();
  _cardCount->SetActive(OwnedCount() > 1);
  // Below 2 the label keeps the owned count from InitVisuals, not a fraction such as 1/3.
  if (MaxLimit() < 2) return;
  ShowTakenOfOwned();
  _dimmedImage->SetActive(CurrentCount() == 0);
}

}  // namespace marma
