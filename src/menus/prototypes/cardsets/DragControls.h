#pragma once

#include "matchview/cards/CardFactory.h"
#include "matchview/cards/UIBehaviourBase.h"
#include "menus/prototypes/cardsets/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

// Cards are put into a set by dragging a copy of them there, and taken out by a tap.
namespace marma {

/// What a finger can carry.
class IInteractable {
 public:
  virtual ~IInteractable() = default;

  virtual void OnDrag(Vec3 currentPosition) = 0;
  /// With whether it was dropped on something that took it.
  virtual void OnDragEnd(bool dropped) = 0;
};

/// The copy that follows the finger.
class CardInterfaceInteractable : public Node, public IInteractable {
  Q_OBJECT
  QML_ELEMENT
  PART(CardHomeInterface, tile)

 public:
  CardHomeInterface& Tile() const { return *_tile; }

  void OnDrag(Vec3 currentPosition) override { SetPosition(currentPosition); }
  void OnDragEnd(bool dropped) override;
};

/// Lends out the one drag copy, and holds the collection still while it is out.
class CardInterfaceController : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(CardInterfaceInteractable, cardInterfaceInteractable)
  PART(ScrollView, collectionScrollRect)

 public:
  CardInterfaceInteractable& HandleSelectingHomeCard(Vec2 position);
  void HandleDeSelectingHomeCard();

 private:
  void OnEnabled() override;
  void AllowScrolling(bool allowed);

  Vec2 _returnPos;
};

/// A card of the collection. It can be picked up only while a set is open.
class CardHome_Interactable : public Node, public IInteractable {
  Q_OBJECT
  QML_NAMED_ELEMENT(CardHome_InteractableBase)
  PART(UIActionCardBehaviour, cardView)
  /// The template of the enlarged card: a `CardHomeInterface` whose button closes it.
  PART(QQmlComponent, cardInterface)

 public:
  /// The copy to drag, which stands for one card; null when locked, or when nobody lends one.
  CardInterfaceInteractable* OnHold();
  void OnPress();
  void OnDrag(Vec3 currentPosition) override { SetPosition(currentPosition); }
  void OnDragEnd(bool willPlayed) override;

 private:
  void OnEnabled() override;
  void OnStarted() override { _defaultParent = Parent(); }

  Weak<Node> _defaultParent;
  bool _interactionLocked = true;
};

/// Where cards are dropped. They go to the set that opened last.
class DeckInteractable : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(GameManager, gameManager)

 public:
  void OnDragEnd(const CardInterfaceInteractable& dropped);

 private:
  void OnEnabled() override;

  int _setId = 0;
};

/// One copy of a card in a set.
class DeckCard : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(DeckCardBase)
  PART(UIActionCardBehaviour, cardView)

 public:
  void Init(int cardId, int setId);
  void OnPrees();

 private:
  void OnCreated() override { Clicked.Subscribe(*this, &DeckCard::OnPrees); }

  int _cardId = 0;
  int _setId = 0;
};

}  // namespace marma
