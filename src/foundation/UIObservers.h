#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace marma {

class CardInterfaceInteractable;
class Node;
class UIActionCardBehaviour;

/// What the deck screen and the cards on it tell each other.
namespace UIObservers {

/// With the deck's index.
inline Event<int> OnOpeningDeck;
inline Event<> OnClosingDeck;
/// A card is held at this screen position. The handler answers, through the last argument, with the copy to drag.
inline Event<Vec2, UIActionCardBehaviour&, CardInterfaceInteractable*&> OnSelectingHomeCard;
inline Event<> OnDeSelectingHomeCard;
/// With the card's id and the deck's index.
inline Event<int, int, UIActionCardBehaviour&> OnRemovingCardFromDeck;
/// The handler answers, through the last argument, with the scale for that card.
inline Event<Node&, float&> cardScaler;

}  // namespace UIObservers

}  // namespace marma
