/*
 * Lets the player try out an avatar, a ball, emotes or stadium parts before equipping them. Open
 * fills the grids, takes the equipped items out of their stacks as the starting choice, and
 * compares the two to set the save button. A tapped cosmetic stack goes to the subclass's
 * TryChoose, which moves copies between the stacks and the choice. Save hands the choice to the
 * inventory manager, and the button is then worked out afresh.
 */
#include "menus/collection/loadout/LoadoutScreens.h"

#include <algorithm>

#include "economy/EconomyManager.h"
#include "platform/core/Log.h"
#include "shell/ScreenManager.h"

namespace marma {

using EconomyManager::InventoryManagerInstance;

std::string LoadoutScreen::Place::Take(const std::string& itemId) const {
  for (const std::string& id : {itemId, FirstDefault(type)}) {
    if (const UIStack* stack = InventoryItemContainerBase::TryRemoveItemFromGrid(itemsGrid->OwnedStacksDict(), id)) {
      Show(*stack);
      return id;
    }
  }
  // With no copy of either item, the card and picture stay as they were and the id is empty.
  return {};
}

bool LoadoutScreen::Place::TrySwap(std::string& itemId, UIStack& stack) const {
  // The kind is tested first, so that a stack of another kind loses no copy. Taking the new copy
  // before the old one goes back leaves the choice intact when the stack is empty.
  if (stack.Type() != type || !stack.TryRemoveItem()) return false;
  InventoryItemContainerBase::TryAddItemFromGrid(itemsGrid->OwnedStacksDict(), itemId);
  itemId = stack.ItemId();
  Show(stack);
  return true;
}

void LoadoutScreen::Place::Show(const UIStack& stack) const {
  card->Init(stack.CardSo(), stack.ItemId(), type);
  image->SetPicture(stack.CardSo().portrait);
}

void LoadoutScreen::OnCreated() {
  _saveButton->Clicked.Subscribe(*this, [this] { Spawn(Save()); });
}

Task<> LoadoutScreen::Open(NavigationArgs) {
  FadeIn();
  // The stacks must be there before PlaceEquipped can take copies from them.
  FillGrids();
  PlaceEquipped();
  CheckChanges();
  co_return;
}

void LoadoutScreen::OnCardSelected(UIStack& stack) {
  if (!qobject_cast<CosmeticCardStack*>(&stack) || !TryChoose(stack)) return;
  CheckChanges();
  CardPlaced.Raise();
}

Task<> LoadoutScreen::Save() {
  if (std::exchange(_isUpdating, true)) co_return;
  try {
    co_await ScreenManager::LoadAsync(SaveChoice());
  } catch (const std::exception&) {
    // It has been logged, and the choice stays on the screen for another try.
  }
  // Reached after a caught failure too; otherwise the guard above would turn away the next try.
  _isUpdating = false;
  CheckChanges();
}

void AvatarSelectionScreen::PlaceEquipped() {
  _avatar = InventoryManagerInstance().myAvatar;
  // When the default stands in for a missing avatar, the choice differs from what is equipped and
  // can be saved at once.
  _avatar.fullAvatar = AvatarPlace().Take(_avatar.fullAvatar);
}

bool AvatarSelectionScreen::IsChanged() const {
  return _avatar.fullAvatar != InventoryManagerInstance().myAvatar.fullAvatar;
}

Task<> AvatarSelectionScreen::SaveChoice() {
  co_await InventoryManagerInstance().UpdateAvatar(_avatar);
}

void BallSelectionScreen::PlaceEquipped() {
  _currentBall = BallPlace().Take(InventoryManagerInstance().myBall);
}

bool BallSelectionScreen::IsChanged() const {
  return _currentBall != InventoryManagerInstance().myBall;
}

Task<> BallSelectionScreen::SaveChoice() {
  co_await InventoryManagerInstance().UpdateBall(_currentBall);
}

void EmoteSelectionScreen::PlaceEquipped() {
  _currentEmotes.clear();
  const StacksDict& stacks = _itemsContainer->OwnedStacksDict();
  for (const std::string& id : InventoryManagerInstance().myEmotes) {
    // Obeys the same limits as a tap. An id without a stack is skipped, which then counts as a
    // change.
    if (stacks.contains(id)) TryChoose(*stacks.at(id));
  }
}

bool EmoteSelectionScreen::TryChoose(UIStack& stack) {
  // TryRemoveItem comes last, as it is the one test that takes a copy.
  if (stack.IsLocked() || !_slotsController->HasAvailableSlots() || !stack.TryRemoveItem()) return false;
  _currentEmotes.push_back(stack.ItemId());
  PlaceInRow(*_slotsController, stack, [this, id = stack.ItemId()] {
    // Erases a single entry, so of two equal emotes the other stays chosen.
    _currentEmotes.erase(std::ranges::find(_currentEmotes, id));
    CheckChanges();
  });
  return true;
}

bool EmoteSelectionScreen::IsChanged() const {
  return !std::ranges::is_permutation(_currentEmotes, InventoryManagerInstance().myEmotes);
}

Task<> EmoteSelectionScreen::SaveChoice() {
  co_await InventoryManagerInstance().UpdateEmotes(_currentEmotes);
}

void StadiumSelectionScreen::OnCreated() {
  LoadoutScreen::OnCreated();
  _previewButton->Clicked.Subscribe(*this, [this] { _previewPanel->SetActive(true); });
  _previewPanel->Clicked.Subscribe(*this, [this] { _previewPanel->SetActive(false); });

  // A part's grid, card and picture all bear its name.
  const auto place = [this](eItemType type, std::string_view name) {
    return Place{type, Find<CosmeticItemContainer>(name), Find<UIBehaviourBase>(name), Find<PictureView>(name)};
  };
  _itemFields = {{place(eItemType::STADIUM_GRAVEYARD, "Grave"), &Stadium::graveyard},
                 {place(eItemType::STADIUM_DECK, "Deck"), &Stadium::deck},
                 {place(eItemType::STADIUM_PLAYGROUND, "PlayGround"), &Stadium::playground}};
}

void StadiumSelectionScreen::PlaceEquipped() {
  for (const auto& [place, property] : _itemFields) {
    const std::string& equipped = InventoryManagerInstance().myStadium.*property;
    std::string& chosen = _currentStadium.*property;
    // An id for which ItemTypeOf finds no type never reaches Take, so no default replaces it and
    // the part stays empty.
    chosen = ItemTypeOf(equipped) ? place.Take(equipped) : "";
    if (chosen.empty()) Log::Error("[StadiumSelectionScreen] Stadium item not found {0}", equipped);
  }
}

bool StadiumSelectionScreen::TryChoose(UIStack& stack) {
  // Stops at the first part that takes the stack. TrySwap refuses by kind, so a stack can change
  // only the part it belongs to.
  return std::ranges::any_of(_itemFields, [&](const StadiumItemFields& part) {
    return part.place.TrySwap(_currentStadium.*part.property, stack);
  });
}

bool StadiumSelectionScreen::IsChanged() const {
  return _currentStadium != InventoryManagerInstance().myStadium;
}

Task<> StadiumSelectionScreen::SaveChoice() {
  co_await InventoryManagerInstance().UpdateStadium(_currentStadium);
}

}  // namespace marma
