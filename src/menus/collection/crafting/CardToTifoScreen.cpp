/*
 * Lets the player pick item copies and exchange them for TIFO in one request. A tapped stack
 * passes through OnCardSelected for the limit and the price, then Pick takes the copy, records it
 * in _dissolvedItems and places it in a row. DissolveItems sends the picks; success leads to the
 * reward popup, failure to a reload. _dissolvedItems and _tifoAmount must change together, since
 * one is sent and the other shown.
 */
#include "menus/collection/crafting/CardToTifoScreen.h"

#include <algorithm>

#include "economy/EconomyManager.h"
#include "economy/records/EconomyDefinitionGenerator.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/ScreenManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

// Compares item ids, so it answers for the item and not for one copy. A card back counts as
// equipped if at least one stored deck uses it.
bool CheckEquipped(const std::string& id) {
  const InventoryManager& mine = EconomyManager::InventoryManagerInstance();
  const auto& [graveyard, deck, playground] = mine.myStadium;
  return id == graveyard || id == deck || id == playground || id == mine.myBall || id == mine.myAvatar.fullAvatar ||
         std::ranges::count(mine.myEmotes, id) > 0 ||
         std::ranges::count(mine.myCollection.decks, id, &Deck::cardBackItemDataId) > 0;
}

/// Takes a copy, unless it is the last one of something that the player has equipped.
bool TryGetUnEquipped(UIStack& stack) {
  // The count is read before the removal: with 2 copies of an equipped item the first may go, and
  // the last stays.
  return !(stack.CurrentCount() == 1 && CheckEquipped(stack.ItemId())) && stack.TryRemoveItem();
}

}  // namespace

void CardToTifoScreen::OnCreated() {
  _convertButton->Clicked.Subscribe(*this, [this] { Spawn(DissolveItems()); });
}

void CardToTifoScreen::OnEnabled() {
  CollectionSubScreen::OnEnabled();
  EconomyManager::InventoryRefreshed().Subscribe(WhileEnabled(), [this] { ReloadItems(); });
}

Task<> CardToTifoScreen::Open(NavigationArgs) {
  ReloadItems();
  co_await FadeIn();
}

void CardToTifoScreen::ReloadItems() {
  _gridController->ClearSlots();
  _dissolvedItems.clear();
  // Comes after the picks are emptied, because ShowTotal reads them to set the button.
  ShowTotal(0);
  FillGrids();
}

void CardToTifoScreen::OnCardSelected(UIStack& stack) {
  if (!qobject_cast<CardStack*>(&stack)) return;
  int picks = 0;
  for (const auto& [id, copies] : _dissolvedItems) picks += copies;
  if (picks >= kMaxPicks) return Log::Info("[Dissolve Screen] Exceeds Limit of Dissolving Cards");
  if (stack.CurrentCount() == 0) return;
  try {
    // The price is looked up before Pick runs, so an item without one throws while its copy is
    // still in the stack.
    Pick(stack, MasterManagerSO::EconomyDefinitions().GetPrice(stack.ItemId(), false, eCurrency::TIFO));
  } catch (const NoPriceError& error) {
    Log::Error("[DissolveScreen] Can't get reward amount of tifo for dissolving this card Error: {0}", error.what());
  }
}

void CardToTifoScreen::Pick(UIStack& stack, int reward) {
  if (!TryGetUnEquipped(stack)) {
    Log::Info("[Dissolve Screen] No UnEquipped Item Available");
    return _refusal->setMessage("دي آخر نسخة وإنت بتستخدمها");
  }
  DeckBuildingLogic::AddCard(_dissolvedItems, stack.ItemId());
  ShowTotal(_tifoAmount + reward);
  // The callback keeps its own id and reward, so a return subtracts just what the pick added: 50 +
  // 20 = 70, then 70 - 20 = 50.
  PlaceInRow(*_gridController, stack, [this, id = stack.ItemId(), reward] {
    if (!DeckBuildingLogic::RemoveCard(_dissolvedItems, id)) Log::Info("[Dissolve Screen] No item to return.");
    ShowTotal(_tifoAmount - reward);
  });
  CardPlaced.Raise();
}

void CardToTifoScreen::ShowTotal(int tifoAmount) {
  _tifoAmount = tifoAmount;
  _rewardText->SetText(ExtensionMethods::FormatInt(tifoAmount));
  _convertButton->SetInteractable(!_dissolvedItems.empty());
}

Task<> CardToTifoScreen::DissolveItems() {
  // The exchange sets the flag and tells whether it was set before, so a second tap during the
  // wait sends nothing.
  if (_dissolvedItems.empty() || std::exchange(_isUpdating, true)) co_return;
  auto dissolving = EconomyManager::InventoryManagerInstance().DissolveItems(_dissolvedItems);
  const auto reply = co_await ScreenManager::LoadAsync(std::move(dissolving));
  _isUpdating = false;
  if (reply.IsSuccess() && reply.data) {
    ShowRewardPopup(reply.data->item2);
  } else {
    ReloadItems();
  }
}

void CardToTifoScreen::ShowRewardPopup(int amount) {
  PopupManager& popups = PopupManager::Instance();
  if (!_showRewardPopup) _showRewardPopup = popups.GetNewPopupRequest(ePopupDetail::Reward);
  if (_showRewardPopup) {
    _showRewardPopup->Sprite(0).sprite = MasterManagerSO::IconsSO().iconsDictionary["tifo"];
    _showRewardPopup->Message(1).message = fmt::format("{0}+", amount);
  }
  popups.EnqueueRequest(ePopupDetail::Reward, _showRewardPopup,
                        {[] { AppLifetime().Spawn(EconomyManager::RefreshCurrencyBalances(false)); }});
}

}  // namespace marma
