/*
 * Edits _deck, a copy of a stored deck or a new one, and writes it back on request. Open loads the
 * copy, fills the grids and then takes the deck's cards out of their stacks, so the grids show
 * what is left. Later edits go through CheckDeckChanges, which compares the copy with the stored
 * deck and sets the save button. UpdateDeck saves, and Close keeps asking while _isDeckChanged
 * holds, until a save succeeds or the player gives the changes up.
 */
#include "menus/collection/decks/DeckBuildingScreen.h"

#include <array>

#include "economy/CosmeticPortrait.h"
#include "economy/EconomyManager.h"
#include "economy/decks/DeckChoice.h"
#include "platform/core/Log.h"
#include "shell/ScreenManager.h"
#include "shell/navigation/UIManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

constexpr std::array kDeckIndexNames{"الأولي", "الثانية", "الثالثة", "الرابعة", "الخامسة"};

/// What the player is told while the deck's name cannot be saved.
std::string_view FaultText(NameFault fault) {
  switch (fault) {
    case NameFault::None: return {};
    case NameFault::TooLong: return "اسم الدكة طويل شوية، خليه 64 حرف أو أقل";
    case NameFault::Control: return "اسم الدكة لازم يبقى سطر واحد من غير رموز غريبة";
    case NameFault::Hidden: return "في اسم الدكة حرف مش باين أو علامة اتجاه، اكتبه من جديد";
    case NameFault::CrowdedMarks: return "التشكيل كتير على حرف واحد في اسم الدكة، خففه شوية";
    case NameFault::Noncharacter: return "في اسم الدكة رمز مش معروف، امسحه وجرب تاني";
  }
  return {};
}

// Indices 0 to 4 take an ordinal word. Index 5 is past the five words and takes the number 6.
Deck NewDeck(int index) {
  const std::string place = index < std::ssize(kDeckIndexNames) ? kDeckIndexNames.at(index) : std::to_string(index + 1);
  return {.cardBackItemDataId = FirstDefault(eItemType::CARDBACK), .deckName = "الدكة " + place};
}

UIStack* TakeCopy(const InventoryItemContainerBase& grid, const std::string& itemId) {
  return InventoryItemContainerBase::TryRemoveItemFromGrid(grid.OwnedStacksDict(), itemId);
}

}  // namespace

void DeckBuildingToggle::Animate(bool showsBack) {
  constexpr float kTravel = 35;
  Tween::LocalMoveX(*_sliderIcon, showsBack ? kTravel : -kTravel).For(100ms);
  _iconImage->SetPicture(FromQt(showsBack ? _backSprite : _frontSprite));
}

void DeckBuildingScreen::OnCreated() {
  _updateDeckButton->Clicked.Subscribe(*this, [this] { Spawn(UpdateDeck()); });
  _cardBackSwitch->ValueChanged.Subscribe(*this, [this](bool on) { Spawn(ToggleCardBack(on)); });
  // With every letter, so that a new name can be saved without leaving the field first.
  _deckNameInput->Field().TextChanged.Subscribe(*this, &DeckBuildingScreen::Rename);
}

Task<> DeckBuildingScreen::Open(NavigationArgs args) {
  const int* index = args.Find<int>("deckIndex");
  if (!index) throw std::invalid_argument("No deck was named.");
  // Decks are stored without gaps, so a new one takes the first free place whichever empty slot was tapped.
  const auto& decks = EconomyManager::InventoryManagerInstance().myCollection.decks;
  // With 2 stored decks, index 4 becomes 2, and index 1 stays 1.
  _currentDeckIndex = std::min(*index, static_cast<int>(decks.size()));
  const Deck* stored = DeckChoice::DeckAt(_currentDeckIndex);
  _deck = stored ? stored->Clone() : NewDeck(_currentDeckIndex);
  // _deck already holds this name, so Rename returns at once if the field reports the change.
  _deckNameInput->Field().SetText(_deck.deckName);
  _deckNameError->SetText(FaultText(_deck.FaultInName()));
  _deckSize->Show(_deck);
  // A new deck starts as unchanged too, so closing it untouched asks nothing, unless its card back
  // has to be replaced below.
  _isDeckChanged = false;
  _updateDeckButton->SetInteractable(false);

  FadeIn();
  // The grids are filled before the placing, which takes its copies from their stacks.
  FillGrids();
  PlaceCardBack();
  PlaceCards();
  co_return;
}

void DeckBuildingScreen::PlaceCardBack() {
  _currentCardBackStack = TakeCopy(*_cardBackGrid, _deck.cardBackItemDataId);
  // The deck's card back may have no copy to take. The default then replaces it in _deck, which is
  // checked as a change to save.
  if (!_currentCardBackStack) {
    _deck.cardBackItemDataId = FirstDefault(eItemType::CARDBACK);
    _currentCardBackStack = TakeCopy(*_cardBackGrid, _deck.cardBackItemDataId);
    CheckDeckChanges();
  }
  ShowCardBack();
}

void DeckBuildingScreen::PlaceCards() {
  for (const std::string& id : _deck.GetFlattenList()) {
    UIStack* stack = nullptr;
    // Once one grid has given a copy the others are passed over, as each successful TakeCopy
    // removes one from its stack.
    for (const ActionCardItemContainer* grid : _classGrids) {
      if (!stack) stack = TakeCopy(*grid, id);
    }
    if (!stack) return;
    PlaceCard(*stack);
  }
}

void DeckBuildingScreen::PlaceCard(UIStack& stack) {
  PlaceInRow(*_deckGridController, stack, [this, id = stack.ItemId()] {
    _deck.Remove(id);
    CheckDeckChanges();
  });
}

void DeckBuildingScreen::OnCardSelected(UIStack& stack) {
  if (stack.IsLocked()) return;
  if (stack.Type() == eItemType::CARDBACK) return OnCardBackSelected(stack);
  if (!qobject_cast<ActionCardStack*>(&stack)) return;

  // Nothing is taken until the panel runs this. CheckDeckChanges also runs after a refused card,
  // when the deck is as it was.
  const auto add = [this, &stack] {
    OnActionCardStackSelected(stack);
    CheckDeckChanges();
    UIManager::Instance()->ExitPanel();
  };
  _cardPanel->InitPanel(stack.CardSo(), stack.Type(), ePanelType::ActionPanel, "إضافة للدكة", add, true);
  _cardPanel->Show();
}

void DeckBuildingScreen::OnActionCardStackSelected(UIStack& stack) {
  if (_deck.Count() >= Deck::kMaxCards) return Log::Info("Exceeds Limit");
  if (!stack.TryRemoveItem()) return;
  _deck.Add(stack.ItemId());
  // ValidateDeck judges the whole deck, so the card goes in first. A refusal undoes both steps:
  // the entry in _deck and the copy taken from the stack.
  if (!_deck.ValidateDeck(EconomyManager::InventoryManagerInstance().deckConfig)) {
    _deck.Remove(stack.ItemId());
    stack.ReturnItem(stack.ItemId());
    return;
  }
  Log::Info("Valid Add {0}", _deck.Count());
  PlaceCard(stack);
  CardPlaced.Raise();
}

void DeckBuildingScreen::OnCardBackSelected(UIStack& stack) {
  if (!stack.TryRemoveItem()) return Log::Info("No Card Back Item Available");
  // The old id is still in _deck here, so this must come before it is overwritten. Taking the new
  // copy first means that a refusal leaves the old back in place.
  if (_currentCardBackStack) _currentCardBackStack->ReturnItem(_deck.cardBackItemDataId);
  _currentCardBackStack = &stack;
  _deck.cardBackItemDataId = stack.ItemId();
  ShowCardBack();
  CheckDeckChanges();
  CardPlaced.Raise();
}

void DeckBuildingScreen::ShowCardBack() {
  const Picture& picture = CosmeticPortrait(_deck.cardBackItemDataId, eItemType::CARDBACK);
  _cardBackImage->SetPicture(picture);
  _deckGridController->ChangeCardBackSprites(picture);
}

void DeckBuildingScreen::Rename(const std::string& name) {
  if (name == _deck.deckName) return;
  _deck.deckName = name;
  _deckNameError->SetText(FaultText(_deck.FaultInName()));
  CheckDeckChanges();
}

void DeckBuildingScreen::CheckDeckChanges() {
  const Deck* stored = DeckChoice::DeckAt(_currentDeckIndex);
  // A new deck has no stored one and so counts as changed. An edit that is undone compares equal
  // again and turns the button off.
  _isDeckChanged = !stored || !stored->Equals(_deck);
  _updateDeckButton->SetInteractable(_isDeckChanged);
  _deckSize->Show(_deck);
}

// Not a coroutine itself: the grids swap at once, and the controller's task is handed to the
// caller.
Task<> DeckBuildingScreen::ToggleCardBack(bool on) {
  EnableCardGrids(!on);
  _cardBackSwitch->Animate(on);
  return on ? _deckGridController->RotateCards() : _deckGridController->RollBackCards();
}

void DeckBuildingScreen::EnableCardGrids(bool enabled) {
  for (ActionCardItemContainer* grid : _classGrids) grid->SetActive(enabled);
  _cardBackGrid->SetActive(!enabled);
}

Task<bool> DeckBuildingScreen::UpdateDeck() {
  // The line under the name already says what is wrong with it, and the name stays as typed to be mended.
  if (_deck.FaultInName() != NameFault::None) co_return false;
  if (std::exchange(_isUpdating, true)) co_return false;
  const bool saved = co_await TrySave();
  _isUpdating = false;
  CheckDeckChanges();
  if (!saved) PopupManager::Instance().EnqueueRequest(ePopupDetail::TryAgainLater, _tryAgainPopupRequest, {nullptr});
  co_return saved;
}

// Turns an exception into false. If one escaped, UpdateDeck would not clear _isUpdating, and later
// saves would be refused.
Task<bool> DeckBuildingScreen::TrySave() {
  try {
    auto save = EconomyManager::InventoryManagerInstance().UpdateCollection(_deck, _currentDeckIndex);
    const auto reply = co_await ScreenManager::LoadAsync(std::move(save));
    co_return reply.IsSuccess();
  } catch (const std::exception& error) {
    Log::Warning("The deck was not saved: {0}", error.what());
    co_return false;
  }
}

Task<bool> DeckBuildingScreen::AskWhetherToSave() {
  PopupManager& popups = PopupManager::Instance();
  const auto answer = [this](bool save) { return WhileAlive(*this, [this, save] { _wantsToSave = save; }); };
  const auto hasLeftTheScreen = [&] { return !popups.IsShown(_tryAgainPopupRequest); };
  co_await WaitUntil(hasLeftTheScreen);

  // An answer left from an earlier round would end the wait below at once.
  _wantsToSave.reset();
  popups.EnqueueRequest(ePopupDetail::DiscardChanges, _showPopupRequest, {answer(true), answer(false)});
  co_await WaitUntil([this] { return _wantsToSave.has_value(); });
  popups.DequeueRequestOrClosePopup(_showPopupRequest);
  co_return *_wantsToSave;
}

Task<> DeckBuildingScreen::Close(NavigationArgs args) {
  while (_isDeckChanged) {
    const bool save = co_await AskWhetherToSave();
    if (!save) break;
    // There is no mending the name on the way out, so it is saved as it shows.
    if (_deck.FaultInName() != NameFault::None) {
      const std::string plain = _deck.PlainName();
      _deckNameInput->Field().SetText(plain);
      Rename(plain);
    }
    const bool saved = co_await UpdateDeck();
    // A failed save goes round again, and the next question waits until the try-again popup is
    // gone.
    if (saved) break;
  }
  co_await CollectionSubScreen::Close(args);
  _deckGridController->ClearSlots();
  // Open does not set the switch, so it is put back here for the next deck.
  _cardBackSwitch->SetOn(false);
}

}  // namespace marma
