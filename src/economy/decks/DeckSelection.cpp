/*
 * Runs the deck picker and the button that opens it. The button passes its preference key through
 * the navigator; Open keeps that key, fills an item per deck and hands the key to the scroll. A
 * click on an item moves the scroll, whose ClosestElementSelected event makes the panel highlight
 * and save the choice. Close raises the stored index for the enabled buttons.
 */
#include "economy/decks/DeckSelection.h"

#include "economy/decks/DeckChoice.h"
#include "platform/core/Runtime.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Templates.h"
#include "shell/navigation/UIManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

constexpr auto kDeckSaveKeyArgument = "deckSaveKey";

struct PickerEvents {
  Event<int> deckSelected;
};

}  // namespace

void DeckSelectionItem::OnCreated() {
  _deckButton->Clicked.Subscribe(*this, [this] { OnDeckSelected.Raise(_index); });
  _editButton->Clicked.Subscribe(*this, [this] { OnDeckEditTriggered.Raise(_index); });
}

void DeckSelectionItem::InitDeckView(const Deck& deck, int index) {
  _index = index;
  _deckBack->SetPicture(DeckChoice::CardBackOf(deck));
  _deckName->SetText(deck.deckName);
  _invalidImage->SetActive(deck.deckState != eDeckState::Completed);
  // Views are reused, so a highlight from an earlier opening is cleared here; the scroll's first
  // announcement sets the current one.
  SetHighlighted(false);
}

Event<int>& DeckSelection::DeckSelected() {
  return PerRun<PickerEvents>().deckSelected;
}

void DeckSelection::Show(const std::string& deckSaveKey) {
  UIManager::Instance()->NavigateTo("DeckSelectionPanel", {{kDeckSaveKeyArgument, deckSaveKey}});
}

void DeckSelection::OnCreated() {
  _deckScroll->ClosestElementSelected.Subscribe(*this, &DeckSelection::SelectAndActivate);
  _doneButton->Clicked.Subscribe(*this, [] { UIManager::Instance()->ExitPanel(); });
}

Task<> DeckSelection::Open(NavigationArgs args) {
  if (const auto* key = args.Find<std::string>(kDeckSaveKeyArgument)) {
    _deckSaveKey = *key;
  } else {
    PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
  }
  SetActive(true);
  InitDeckSelection();
  co_await Tween::ScaleY(*this, 1).From(0).For(400ms).Eased(Ease::OutBack);
}

Task<> DeckSelection::Close(NavigationArgs) {
  // Raised before the closing tween, so listeners can redraw while the panel is still shrinking.
  DeckSelected().Raise(DeckChoice::Stored(_deckSaveKey));
  co_await Tween::ScaleY(*this, 0).For(300ms).Eased(Ease::InBack);
  SetActive(false);
}

// Views are added when short but not destroyed: 3 views and 5 decks create two more, while 5 views
// and 3 decks hide the last two.
void DeckSelection::InitDeckSelection() {
  while (DeckChoice::DeckAt(static_cast<int>(_deckViews.size()))) AddDeckView();
  for (int index = 0; index < std::ssize(_deckViews); ++index) {
    const Deck* deck = DeckChoice::DeckAt(index);
    _deckViews[index]->SetActive(deck != nullptr);
    if (deck) _deckViews[index]->InitDeckView(*deck, index);
  }
  // Must follow the loop, because the scroll takes in active children only and announces a
  // selection that highlights these views.
  _deckScroll->InitScroll(_deckSaveKey);
}

void DeckSelection::AddDeckView() {
  auto* view = Instantiate<DeckSelectionItem>(*_deckView, _deckParent);
  view->SetName(fmt::format("Deck{0}", _deckViews.size()));
  // The click goes through the scroll instead of selecting directly, so the carousel position and
  // the saved choice move together. The notify flag leads back to SelectAndActivate.
  view->OnDeckSelected.Subscribe(*this, [this](int index) { _deckScroll->SetDeckIndex(index, true, true); });
  view->OnDeckEditTriggered.Subscribe(*this, &DeckSelection::EditDeck);
  _deckViews.push_back(view);
}

void DeckSelection::SelectAndActivate(int index) {
  const int chosen = DeckChoice::Clamp(index);
  const Deck* deck = DeckChoice::DeckAt(chosen);
  // With no decks, or on a deck in state UnValid, the earlier highlight and the stored index stay
  // as they were. Other unfinished decks can still be chosen and are saved.
  if (!deck || deck->deckState == eDeckState::UnValid) return;
  for (int view = 0; view < std::ssize(_deckViews); ++view) _deckViews[view]->SetHighlighted(view == chosen);
  Preferences::SetInt(_deckSaveKey, chosen);
  Preferences::Save();
}

void DeckSelection::EditDeck(int index) {
  UIManager::Instance()->NavigateTo("DeckBuildingScreen", {{"deckIndex", index}});
}

void DeckSelectionButton::OnCreated() {
  Clicked.Subscribe(*this, [this] { DeckSelection::Show(FromQt(_deckSavedDeckKey)); });
}

void DeckSelectionButton::OnEnabled() {
  // The raw stored value is enough here, since InitSelectedDeck clamps it.
  InitSelectedDeck(Preferences::GetInt(FromQt(_deckSavedDeckKey)));
  DeckSelection::DeckSelected().Subscribe(WhileEnabled(), [this](int index) { InitSelectedDeck(index); });
}

void DeckSelectionButton::InitSelectedDeck(int index) {
  const Deck* stored = DeckChoice::DeckAt(DeckChoice::Clamp(index));
  // A copy lets the lines below draw a real deck and the fallback alike. The fallback sets only
  // its name and keeps Deck's defaults for the rest.
  const Deck deck = stored ? *stored : Deck{.deckName = "مفيش دكة"};
  _cardBackImage->SetPicture(DeckChoice::CardBackOf(deck));
  _cardNameText->SetText(deck.deckName);
  _invalidDeckImage->SetActive(deck.deckState != eDeckState::Completed);
}

}  // namespace marma
