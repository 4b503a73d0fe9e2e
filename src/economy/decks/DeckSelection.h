#pragma once

#include <QQmlComponent>
#include <string>
#include <vector>

#include "economy/decks/DeckSelectionScroll.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "shell/navigation/UIContainers.h"

namespace marma {

struct Deck;

/// One deck in the picker.
class DeckSelectionItem : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeckSelectionItemBase)
  PART(PictureView, deckBack)
  PART(Label, deckName)
  PART(Button, deckButton)
  PART(Button, editButton)
  PART(Node, activationEffect)
  PART(Node, invalidImage)

 public:
  Event<int> OnDeckSelected;
  Event<int> OnDeckEditTriggered;

  void InitDeckView(const Deck& deck, int index);
  void SetHighlighted(bool highlighted) { _activationEffect->SetActive(highlighted); }

 private:
  void OnCreated() override;

  int _index = 0;
};

/// The panel in which the player picks the deck for one way into a match.
class DeckSelection : public UIPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeckSelectionBase)
  PART(Node, deckParent)
  PART(DeckSelectionScroll, deckScroll)
  PART(QQmlComponent, deckView)
  PART(Button, doneButton)

 public:
  /// Raised when the picker closes, with the index that it leaves stored.
  static Event<int>& DeckSelected();
  /// Has the navigator open the picker on the choice that is kept under this preference key.
  static void Show(const std::string& deckSaveKey);

  Task<> Open(NavigationArgs args) override;
  Task<> Close(NavigationArgs args) override;

 private:
  void OnCreated() override;
  void InitDeckSelection();
  void AddDeckView();
  void SelectAndActivate(int index);
  static void EditDeck(int index);

  std::vector<DeckSelectionItem*> _deckViews;
  std::string _deckSaveKey;
};

/// Shows the deck that is chosen for one way into a match, and opens the picker.
class DeckSelectionButton : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeckSelectionButtonBase)
  PART(PictureView, cardBackImage)
  PART(Node, invalidDeckImage)
  PART(Label, cardNameText)
  SETTING(QString, deckSavedDeckKey)

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void InitSelectedDeck(int index);
};

}  // namespace marma
