/*
 * Shows the stored decks in the slots of a tab and opens the deck editor from them. Whenever the
 * tab is enabled, its slots look up their decks by index again, so saved edits appear on return.
 */
#include "menus/collection/decks/DecksTab.h"

#include "economy/decks/DeckChoice.h"
#include "platform/core/Log.h"
#include "shell/navigation/UIManager.h"

namespace marma {

void DeckSizeLabel::Show(const Deck& deck) {
  _count->SetText(fmt::format("{0} / {1}", deck.Count(), Deck::kMaxCards));
  _ready->SetActive(deck.Count() >= Deck::kMinCards);
  _tooSmall->SetActive(!_ready->IsActive());
}

void DeckSlot::InitSlot(const Picture& icon, const Deck* deck, std::function<void()> onClick) {
  _stateIcon->SetPicture(icon);
  _deckName->SetText(deck ? deck->deckName : "");
  // An empty slot hides the count, and Show runs only with a deck to read.
  _deckSize->SetActive(deck != nullptr);
  if (deck) _deckSize->Show(*deck);
  _slotButton->SetOnClick(*this, std::move(onClick));
}

void DecksTab::UpdateDeckSlotsState() {
  for (int index = 0; index < _deckSlots.size(); ++index) {
    const Deck* deck = DeckChoice::DeckAt(index);
    _deckSlots[index]->InitSlot(FromQt(deck ? _openedDeck : _emptyDeck), deck, [index] {
      UIManager::Instance()->NavigateTo("DeckBuildingScreen", {{"deckIndex", index}});
    });
  }
}

}  // namespace marma
