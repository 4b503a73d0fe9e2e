/*
 * Takes a pack from its place in the collection to the reveal: choosing a stack fills the card
 * panel, its button asks the inventory to open the pack, and the reply's item ids travel as
 * navigation arguments to the opening screen. That screen raises events which the animation plays
 * to, and swaps its skip button for a continue button once the animation reports its end.
 */
#include "menus/packs/PackScreens.h"

#include "economy/EconomyManager.h"
#include "menus/packs/PackOpeningAnimation.h"
#include "platform/core/Log.h"
#include "shell/ScreenManager.h"
#include "shell/navigation/UIManager.h"

namespace marma {

void PacksScreen::OnEnabled() {
  UIStack::CardSelected.Subscribe(WhileEnabled(), [this](UIStack& stack) { OnCardSelected(stack); });
}

void PacksScreen::OnCardSelected(UIStack& stack) {
  const auto* packs = qobject_cast<PackStack*>(&stack);
  if (!packs || packs->IsLocked()) return;
  // The id and picture are copied, so the button does not need the stack to be there when it is
  // pressed.
  const auto open = [this, id = packs->GetInventoryItemId(), look = packs->CardSo().portrait] {
    Spawn(OpenPack(id, look));
  };
  _cardPanel->InitPanel(packs->CardSo(), eItemType::PACK, ePanelType::PackPanel, "فتح", open, true);
  _cardPanel->Show();
}

Task<> PacksScreen::OpenPack(std::string packId, Picture look) {
  auto opening = EconomyManager::InventoryManagerInstance().OpenPack(packId);
  const auto reply = co_await ScreenManager::LoadAsync(std::move(opening));
  // The card panel closes whether or not the pack was opened.
  UIManager::Instance()->ExitPanel();
  if (!reply.IsSuccess() || !reply.data) co_return;
  UIManager::Instance()->NavigateTo(
      "PackOpeningScreen",
      {{"ActionCards", reply.data->item1}, {"CosmeticsCards", reply.data->item2}, {"Picture", look}});
}

void PackOpeningScreen::OnCreated() {
  _skipAnimationButton->Clicked.Subscribe(*this, &PackOpeningScreen::SkipAnimation);
  _continueButton->Clicked.Subscribe(*this, [] { UIManager::Instance()->BackFromSubScreen(); });
}

void PackOpeningScreen::OnEnabled() {
  PackOpeningAnimation::AnimationFinished.Subscribe(WhileEnabled(), [this] {
    Log::Info("AnimationFinished");
    ShowContinue(true);
  });
}

Task<> PackOpeningScreen::Open(NavigationArgs args) {
  const auto* actionCards = args.Find<ItemIds>("ActionCards");
  const auto* cosmetics = args.Find<ItemIds>("CosmeticsCards");
  if (!actionCards || !cosmetics) throw std::invalid_argument("The pack's contents are missing.");
  if (const auto* look = args.Find<Picture>("Picture")) _pack->SetPicture(*look);
  ShowContinue(false);
  SetInteractable(true);
  // The arguments are copied, not moved, because actionCards and cosmetics point into args and are
  // read after the wait.
  co_await UISubScreen::Open(args);
  PackOpened.Raise(*actionCards, *cosmetics);
}

Task<> PackOpeningScreen::Close(NavigationArgs args) {
  // A skip that came after this would be kept for the next pack.
  SetInteractable(false);
  PackOpeningScreenClosed.Raise();
  return UISubScreen::Close(std::move(args));
}

void PackOpeningScreen::ShowContinue(bool shown) {
  _skipAnimationButton->SetActive(!shown);
  _continueButton->SetActive(shown);
}

}  // namespace marma
