#pragma once

#include "economy/records/Deck.h"
#include "menus/collection/widgets/TabsController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// Says how many cards a deck holds, and whether that is enough to play with.
class DeckSizeLabel : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeckSizeLabelBase)
  PART(Label, count)
  PART(Node, ready)
  PART(Node, tooSmall)

 public:
  using Node::Node;

  void Show(const Deck& deck);
};

/// The place of one deck.
class DeckSlot : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeckSlotBase)
  PART(PictureView, stateIcon)
  PART(Label, deckName)
  PART(DeckSizeLabel, deckSize)
  PART(Button, slotButton)

 public:
  using Node::Node;

  /// An empty slot has no deck.
  void InitSlot(const Picture& icon, const Deck* deck, std::function<void()> onClick);
};

/// The player's decks and the empty places for more. Each leads to the deck editor.
class DecksTab : public TabContent {
  Q_OBJECT
  QML_NAMED_ELEMENT(DecksTabBase)
  PARTS(DeckSlot, deckSlots)
  SETTING(QString, openedDeck)
  SETTING(QString, emptyDeck)

 public:
  using TabContent::TabContent;

 private:
  void OnEnabled() override { UpdateDeckSlotsState(); }
  void UpdateDeckSlotsState();
};

}  // namespace marma
