#pragma once

#include "menus/prototypes/cardsets/DragControls.h"
#include "menus/prototypes/screens/DecksScreen.h"
#include "platform/scene/TouchArea.h"

namespace marma {

/// Fills the deck screen with what the `CardManager` holds, and keeps the two in step.
class CardSetsView : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(GameManager, gameManager)
  PART(DecksScreen, decksScreen)
  /// Shows which set is open.
  PART(CardSetObject, openSetTile)

  void OnStarted() override;
  void ShowSet(int setId);
  CardManager& Cards() const { return *_gameManager->GetManager<CardManager>(); }
};

/// The finger on a card of the collection: a tap enlarges the card, and a hold picks up its copy.
class HomeCardTouch : public TouchArea {
  Q_OBJECT
  QML_ELEMENT
  PART(CardHome_Interactable, card)

  void OnCreated() override;
  Task<> Carry();
  void Drop(bool cancelled);

  Lifetime _press;
  Weak<CardInterfaceInteractable> _copy;
};

}  // namespace marma
