#pragma once

#include "menus/prototypes/screens/TreeScreens.h"
#include "platform/ui/Button.h"

namespace marma {

/// The card sets above the collection. Choosing a set slides the collection down to make room for the set's cards.
class DecksScreen : public CollectionScreen {
  Q_OBJECT
  QML_ELEMENT
  PART(Node, cardsContainer)
  PART(FadeGroup, decksContainer)
  PART(FadeGroup, selectedDeck)
  /// The open set's own tile, which is also the way back.
  PART(Button, deckCardPlaceHolder)
  /// By set id.
  PARTS(Node, deckCardsContainers)

 public:
  void OpenScreen(bool, TweenEnd) override { OpenAsTab(); }
  void CloseScreen(bool) override;

  bool IsAnimating() const { return _isAnimating; }
  /// Opens the set whose tile lies at that position.
  void HandleChooseDeck(Vec3 position, int setId);
  /// Closes the open set, if there is one.
  void GoBaseDeck();

  Vec3 PlaceHolderPosition() const { return _deckCardPlaceHolder->Position(); }
  Node& SetsParent() const { return ListIn(*_decksContainer); }
  Node& CollectionParent() const { return ListIn(*_cardsContainer); }
  Node& SetCardsContainer(int setId) const;

 private:
  static Node& ListIn(const Node& container) { return *container.Children().at(0)->Children().at(0); }

  void OnCreated() override;
  void GoBack();
  /// What opening and closing have in common.
  Sequence Slide(bool open);

  Vec3 _currentDeckBasePos;
  Vec2 _browsingSize;
  bool _isDeckSelected = false;
  bool _isAnimating = false;
};

/// The tile of one card set.
class DeckButton : public Button {
  Q_OBJECT
  QML_ELEMENT
  SETTING(int, setId)

 public:
  using Button::Button;

  /// Flies the tile to where the open set's tile lies, and back.
  Sequence OpeningSequence() { return Fly(Screen().PlaceHolderPosition(), 1.2f); }
  Sequence ClosingSequence() { return Fly(_startPos, 1); }

 private:
  void OnCreated() override;
  void OnStarted() override { _startPos = Position(); }
  void Choose();
  Sequence Fly(Vec3 position, float scale);
  DecksScreen& Screen() const { return *FindInParents<DecksScreen>(); }

  Vec3 _startPos;
};

}  // namespace marma
