/*
 * Sells blueprints and turns sets of them into cards. The shop builds its tiles from the economy
 * tables when it is enabled and drops them once closed; a tapped tile opens a panel whose button
 * spawns the purchase. The converter's state is a chosen stack and a count of the copies taken
 * from it. A tap on the stack raises the count and a tap on the slot lowers it. CheckState has to
 * follow each change, since it derives the previews, the button and the locks from the count.
 */
#include "menus/collection/crafting/BlueprintScreens.h"

#include "economy/EconomyManager.h"
#include "economy/records/EconomyDefinitionGenerator.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/scene/Templates.h"
#include "rules/CardFactorySO.h"
#include "shell/ScreenManager.h"
#include "shell/navigation/UIManager.h"

namespace marma {
namespace {

constexpr auto kTifoIcon = "<sprite=2>";

}  // namespace

void BlueprintBuyItem::Init(const ActionCardSO& card, const std::string& itemId, std::string_view price) {
  SetName(itemId);
  _actionCard->Init(card, itemId, eItemType::BLUEPRINT);
  _priceText->SetText(price);
}

// It only adds tiles, so EmptyGrid has to come between two fillings or each tile would appear
// twice.
void BuyItemsContainer::FillGrid() {
  const EconomyDefinitionGenerator& tables = MasterManagerSO::EconomyDefinitions();
  for (const std::string& id : tables.GetTypeItems(eItemType::BLUEPRINT)) {
    const ActionCardSO& card = ActionCardOf(id);
    // Each container shows a single class of cards, matched by the name set on it.
    if (NameOf(card.cardClass) != FromQt(_cardClass)) continue;
    const int price = tables.GetPrice(id, true, eCurrency::TIFO);
    Instantiate<BlueprintBuyItem>(MasterManagerSO::cardFactorySO().blueprintBuyItem, _grid)
        ->Init(card, id, kTifoIcon + ExtensionMethods::FormatInt(price));
  }
}

// This replaces the base's listening: tapped tiles are heard here, tapped stacks are not.
void TifoCraftingScreen::OnEnabled() {
  BlueprintBuyItemInteractable::BlueprintSelected.Subscribe(
      WhileEnabled(), [this](const BlueprintBuyItem& tile) { OnBlueprintSelected(tile); });
  InitGrids();
}

Task<> TifoCraftingScreen::Close(NavigationArgs args) {
  co_await CollectionSubScreen::Close(args);
  // Emptied only after the fade, or the tiles would vanish while the screen can still be seen.
  EmptyGrids();
}

void TifoCraftingScreen::InitGrids() {
  for (BuyItemsContainer* grid : FindAll<BuyItemsContainer>()) grid->FillGrid();
}

void TifoCraftingScreen::EmptyGrids() {
  for (BuyItemsContainer* grid : FindAll<BuyItemsContainer>()) grid->EmptyGrid();
}

void TifoCraftingScreen::OnBlueprintSelected(const BlueprintBuyItem& tile) {
  const UIActionCardBehaviour& card = tile.ActionCard();
  ReportShown(card.PlayerItemId(), card.Type());
  // Keeps a copy of the id rather than the tile, which EmptyGrids may have removed by the time the
  // action runs.
  const auto buy = [this, id = card.PlayerItemId()] { Spawn(BuyBlueprint(id)); };
  _cardPanel->InitPanel(card.GetCardDetails(), card.Type(), ePanelType::ActionPanel, tile.PriceText(), buy, false);
  _cardPanel->Show();
}

// The id is taken by value because it is needed again after the reply, when the caller's copy may
// be gone.
Task<> TifoCraftingScreen::BuyBlueprint(std::string itemId) {
  UIManager::Instance()->ExitPanel();
  auto purchase = EconomyManager::InventoryManagerInstance().BuyItem(itemId, "TIFO");
  const auto reply = co_await ScreenManager::LoadAsync(std::move(purchase));
  if (reply.IsSuccess())
    _cardPanel->ShowReward(ActionCardOf(itemId), eItemType::BLUEPRINT, ePanelType::ActionRewardPanel);
}

void BlueprintsToCardScreen::OnCreated() {
  _convertButton->Clicked.Subscribe(*this, [this] { Spawn(ConvertBlueprints()); });
  _bluePrintStackSlot->PostClickAction = [this] { SlotClickCallBack(); };
}

void BlueprintsToCardScreen::OnEnabled() {
  CollectionSubScreen::OnEnabled();
  EconomyManager::InventoryRefreshed().Subscribe(WhileEnabled(), [this] { ReloadItems(); });
}

Task<> BlueprintsToCardScreen::Open(NavigationArgs) {
  ReloadItems();
  co_await FadeIn();
}

// The placed copies are not returned one by one: refilling the grids rebuilds the stacks from the
// inventory. CheckState comes last, so that it forgets the old stack and unlocks the new ones.
void BlueprintsToCardScreen::ReloadItems() {
  _blueprintsCount = 0;
  FillGrids();
  CheckState();
}

void BlueprintsToCardScreen::OnCardSelected(UIStack& stack) {
  // TryRemoveItem stands last because it takes a copy. It runs only when the stack is of the right
  // kind and not locked.
  if (!qobject_cast<ActionCardStack*>(&stack) || stack.IsLocked() || !stack.TryRemoveItem()) return;
  // Only the first copy chooses. The other stacks are then locked, so every later copy comes from
  // the same one.
  if (_blueprintsCount == 0) Choose(stack);
  ++_blueprintsCount;
  CheckState();
  CardPlaced.Raise();
}

void BlueprintsToCardScreen::Choose(UIStack& stack) {
  _chosenCardStack = &stack;
  // Must follow the assignment above, since the chosen stack is the one that is skipped.
  LockOtherStacks(true);
  _placedCard->Init(stack.CardSo(), stack.ItemId(), eItemType::BLUEPRINT);
  _outputCard->Init(stack.CardSo(), stack.ItemId(), eItemType::CARD_ACTION);
}

void BlueprintsToCardScreen::SlotClickCallBack() {
  // With nothing placed no stack is chosen, and the pointer used below would be null.
  if (_blueprintsCount == 0) return;
  --_blueprintsCount;
  _chosenCardStack->ReturnItem(_chosenCardStack->ItemId());
  CheckState();
}

void BlueprintsToCardScreen::CheckState() {
  const bool isIdle = _blueprintsCount == 0;
  _placedCount->SetText(std::to_string(_blueprintsCount));
  _placedCard->SetActive(!isIdle);
  _outputCard->SetActive(!isIdle);
  _outputCard->CardDimming(_blueprintsCount != kBlueprintsPerCard);
  _convertButton->SetInteractable(_blueprintsCount >= kBlueprintsPerCard);
  if (!isIdle) return;
  // Cleared before the unlocking, so that no stack is skipped and all of them open up.
  _chosenCardStack = nullptr;
  LockOtherStacks(false);
}

void BlueprintsToCardScreen::LockOtherStacks(bool locked) {
  for (CardStack* stack : FindAll<CardStack>()) {
    if (stack != _chosenCardStack) locked ? stack->LockStack() : stack->UnlockStack();
  }
}

Task<bool> BlueprintsToCardScreen::ConvertBlueprints() {
  // The exchange reads the flag and sets it in one step, so a second tap during a request is
  // turned away. It is reached only with enough blueprints, so a refusal for too few leaves the
  // flag alone.
  if (_blueprintsCount < kBlueprintsPerCard || std::exchange(_isUpdating, true)) co_return false;
  // The id is read before the wait. A refresh of the inventory during it may reset the choice, so
  // nothing after it uses the chosen stack.
  auto crafting = EconomyManager::InventoryManagerInstance().ConvertBlueprints(_chosenCardStack->ItemId());
  const auto reply = co_await ScreenManager::LoadAsync(std::move(crafting));
  _isUpdating = false;
  if (reply.IsSuccess() && reply.data && reply.data->contains("card")) InitRewardPanel(reply.data->at("card"));
  // A failure puts the screen back to its starting state, with the slot empty and the stacks
  // refilled.
  if (reply.status == eResponseStatus::Fail) ReloadItems();
  // True means that a request was made and answered, not that it succeeded.
  co_return true;
}

void BlueprintsToCardScreen::InitRewardPanel(const std::string& itemId) {
  _cardPanel->ShowReward(ActionCardOf(itemId), eItemType::CARD_ACTION, ePanelType::ActionRewardPanel);
}

}  // namespace marma
