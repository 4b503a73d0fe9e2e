/*
 * Opens and closes the collection's screens, and turns a tapped stack into a details panel or a
 * purchase. The base sub screen listens for taps and passes each one to OnCardSelected, where the
 * screens here use a cast to drop stacks of the wrong kind. A purchase runs as a spawned task that
 * leaves the panel, awaits the reply and shows the reward only on success. The cosmetics grids are
 * filled on opening and again whenever the inventory is refreshed.
 */
#include "menus/collection/CollectionScreens.h"

#include "economy/EconomyManager.h"
#include "economy/records/EconomyDefinitionGenerator.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/EndOfWeekAnalytics.h"
#include "platform/core/ExtensionMethods.h"
#include "platform/scene/Templates.h"
#include "rules/CardFactorySO.h"
#include "shell/ScreenManager.h"
#include "shell/navigation/UIManager.h"

namespace marma {
namespace {

constexpr auto kCoinsIcon = "<sprite=0>";

}  // namespace

void ReportShown(const std::string& itemId, eItemType type) {
  AnalyticsManager::SendCollectionEvent(itemId, NameOf(type), NameOf(eCollectionEventType::Show), "Success", 1);
}

Task<> CollectionMainScreen::Open(NavigationArgs args) {
  if (!_isInitialized) {
    InventoryManager& inventory = EconomyManager::InventoryManagerInstance();
    co_await ScreenManager::LoadAsync(WhenAll(inventory.GetEquipItems(), EconomyManager::RefreshInventory()));
    // Set only after both requests have been awaited, so if the load throws, the next opening
    // tries again.
    _isInitialized = true;
  }
  co_await UIMainScreen::Open(args);
}

Task<> CollectionSubScreen::Open(NavigationArgs) {
  co_await FadeIn();
}

Task<> CollectionSubScreen::Close(NavigationArgs) {
  // A card tapped during the fade would be offered over the next screen, and placed on this one after it has closed.
  SetInteractable(false);
  // Ends a fade in that is still running, which would work against the fade out.
  Tween::KillAll(*this);
  co_await Tween::Fade(*this, 0).From(1).For(Seconds(_fadeOutTime));
  SetActive(false);
}

Tween CollectionSubScreen::FadeIn() {
  // Close leaves the screen deaf to taps, so each opening has to undo that.
  SetInteractable(true);
  SetActive(true);
  return Tween::Fade(*this, 1).From(0).For(Seconds(_fadeInTime));
}

// The event is shared by all stacks, whatever their kind, which is why the handlers check the type
// first. An override that wants tapped stacks must call this one.
void CollectionSubScreen::OnEnabled() {
  UIStack::CardSelected.Subscribe(WhileEnabled(), [this](UIStack& stack) { OnCardSelected(stack); });
}

void CollectionSubScreen::FillGrids() {
  for (InventoryItemContainerBase* grid : FindAll<InventoryItemContainerBase>()) grid->FillGrid();
}

// The copy must already have been taken from the stack. The tap handler holds the stack by
// reference, so the stack has to exist for as long as the copy can be tapped.
void CollectionSubScreen::PlaceInRow(GridSlotController& row, UIStack& stack, std::function<void()> onReturned) {
  const CardFactorySO& templates = MasterManagerSO::cardFactorySO();
  const bool isAction = qobject_cast<ActionCardStack*>(&stack) != nullptr;
  auto& view = *Instantiate<UIBehaviourBase>(isAction ? templates.uiActionCard : templates.cosmeticCard, this);
  view.SetName(stack.ItemId());
  // It gets its size first, so that its pictures are painted only once.
  row.Add(view, [&stack, onReturned = std::move(onReturned)] {
    stack.ReturnItem(stack.ItemId());
    onReturned();
  });
  view.Init(stack.CardSo(), stack.ItemId(), stack.Type());
}

void ActionCardsPokeDexScreen::OnCardSelected(UIStack& stack) {
  if (!qobject_cast<ActionCardStack*>(&stack)) return;
  ReportShown(stack.ItemId(), eItemType::CARD_ACTION);
  _cardPanel->InitPanel(stack.CardSo(), stack.Type(), ePanelType::ActionPanel);
  _cardPanel->Show();
}

Task<> CosmeticsPokeDex::Open(NavigationArgs) {
  RefreshContainers();
  co_await FadeIn();
}

void CosmeticsPokeDex::OnEnabled() {
  CollectionSubScreen::OnEnabled();
  EconomyManager::InventoryRefreshed().Subscribe(WhileEnabled(), [this] { RefreshContainers(); });
}

void CosmeticsPokeDex::OnCardSelected(UIStack& stack) {
  if (!qobject_cast<CosmeticCardStack*>(&stack)) return;
  if (stack.IsOwned()) {
    _cardPanel->InitPanel(stack.CardSo(), stack.Type(), ePanelType::CosmeticPanel);
  } else {
    // Only cosmetics that the player lacks are reported as shown; owned ones open the panel
    // without a price or a buy action.
    ReportShown(stack.ItemId(), stack.Type());
    const int price = MasterManagerSO::EconomyDefinitions().GetPrice(stack.ItemId(), true, eCurrency::COIN);
    const Offer offer{stack.ItemId(), &stack.CardSo(), stack.Type(), price};
    // The offer is copied into the action, which runs later, when this call and its locals are
    // gone.
    const auto buy = [this, offer] { Spawn(PurchaseCard(offer)); };
    _cardPanel->InitPanel(stack.CardSo(), stack.Type(), ePanelType::CosmeticPanel,
                          kCoinsIcon + ExtensionMethods::FormatInt(price), buy, false);
  }
  _cardPanel->Show();
}

Task<> CosmeticsPokeDex::PurchaseCard(Offer offer) {
  UIManager::Instance()->ExitPanel();
  auto purchase = EconomyManager::InventoryManagerInstance().BuyItem(offer.itemId, "COIN");
  const auto reply = co_await ScreenManager::LoadAsync(std::move(purchase));
  // A failed purchase ends here, so that no coins are counted as spent and no reward appears.
  if (!reply.IsSuccess()) co_return;
  EndOfWeekAnalytics::AddToSpentCoins(static_cast<float>(offer.price));
  _cardPanel->ShowReward(*offer.card, offer.type, ePanelType::CosmeticRewardPanel);
}

}  // namespace marma
