#pragma once

#include "menus/collection/CollectionScreens.h"
#include "menus/collection/decks/DecksTab.h"
#include "platform/ui/TextField.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// The deck's name, with a button that shows it can be changed.
class DeckNameInput : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(TextField, deckNameInput)
  PART(Button, editButton)

 public:
  using Node::Node;

  TextField& Field() const { return *_deckNameInput; }

 private:
  void OnCreated() override { _editButton->Clicked.Subscribe(*_deckNameInput, &TextField::Focus); }
};

/// The switch between choosing a deck's cards and choosing their back.
class DeckBuildingToggle : public Toggle {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeckBuildingToggleBase)
  PART(Node, sliderIcon)
  PART(PictureView, iconImage)
  SETTING(QString, frontSprite)
  SETTING(QString, backSprite)

 public:
  using Toggle::Toggle;

  void Animate(bool showsBack);
};

/// Edits a copy of one deck, or a new deck, and saves it.
class DeckBuildingScreen : public CollectionSubScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeckBuildingScreenBase)
  PARTS(ActionCardItemContainer, classGrids)
  PART(CosmeticItemContainer, cardBackGrid)
  PART(GridSlotController, deckGridController)
  PART(DeckBuildingToggle, cardBackSwitch)
  PART(DeckNameInput, deckNameInput)
  PART(Label, deckNameError)
  PART(DeckSizeLabel, deckSize)
  PART(Button, updateDeckButton)
  PART(PictureView, cardBackImage)
  PART(UICardPanel, cardPanel)

 public:
  /// Takes "deckIndex".
  Task<> Open(NavigationArgs args) override;
  /// With unsaved changes it ends only once they are saved or given up.
  Task<> Close(NavigationArgs args) override;

 private:
  void OnCreated() override;
  void OnCardSelected(UIStack& stack) override;

  void PlaceCardBack();
  void PlaceCards();
  void PlaceCard(UIStack& stack);
  void OnActionCardStackSelected(UIStack& stack);
  void OnCardBackSelected(UIStack& stack);
  void ShowCardBack();
  void Rename(const std::string& name);
  void CheckDeckChanges();

  Task<> ToggleCardBack(bool on);
  void EnableCardGrids(bool enabled);

  /// Whether the deck was saved. If not, the player has been told.
  Task<bool> UpdateDeck();
  Task<bool> TrySave();
  Task<bool> AskWhetherToSave();

  Deck _deck;
  int _currentDeckIndex = 0;
  UIStack* _currentCardBackStack = nullptr;
  bool _isUpdating = false;
  bool _isDeckChanged = false;
  PopupHandle _showPopupRequest;
  PopupHandle _tryAgainPopupRequest;
  std::optional<bool> _wantsToSave;
};

}  // namespace marma
