/*
 * Lends the one drag copy to a held collection card and takes it back when the drag ends. OnHold
 * raises OnSelectingHomeCard with an empty pointer, the enabled controller fills it in, and the
 * card then dresses the copy and places it. When the copy is let go, OnDeSelectingHomeCard sends
 * it back and frees the scrolling. OnOpeningDeck unlocks the cards and tells the drop target its
 * set, and OnClosingDeck locks them again.
 */
#include "menus/prototypes/cardsets/DragControls.h"

#include "foundation/MasterManagerSO.h"
#include "foundation/UIObservers.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"

namespace marma {
namespace {

void ShowOneCopy(CardHomeInterface& tile, const UIActionCardBehaviour& view) {
  const ActionCardSO& card = view.GetActionCard();
  // The count is 1 whatever the collection holds. DeckInteractable hands the tile's count to
  // AddCardToSet, so one drag adds one card.
  tile.Init(view.Visual().pattern, view.Visual().badge, card.portrait, card.cardID, 1);
  tile.Find<Label>("Title")->SetText(card.title);
  tile.Find<Label>("DescriptionText")->SetText(card.description);
}

}  // namespace

// The event is raised after a successful drop as well, because its handler is what lets the
// collection scroll again.
void CardInterfaceInteractable::OnDragEnd(bool dropped) {
  if (dropped) SetActive(false);
  UIObservers::OnDeSelectingHomeCard.Raise();
}

void CardInterfaceController::OnEnabled() {
  UIObservers::OnSelectingHomeCard.Subscribe(
      WhileEnabled(), [this](Vec2 position, UIActionCardBehaviour&, CardInterfaceInteractable*& copy) {
        copy = &HandleSelectingHomeCard(position);
      });
  UIObservers::OnDeSelectingHomeCard.Subscribe(WhileEnabled(), [this] { HandleDeSelectingHomeCard(); });
}

// An old return tween hides the copy when it completes, which would make it vanish in the middle
// of the new drag.
CardInterfaceInteractable& CardInterfaceController::HandleSelectingHomeCard(Vec2 position) {
  // It may still be on its way back from the last drag.
  Tween::KillAll(*_cardInterfaceInteractable);
  _cardInterfaceInteractable->SetActive(true);
  _returnPos = position;
  AllowScrolling(false);
  return *_cardInterfaceInteractable;
}

void CardInterfaceController::HandleDeSelectingHomeCard() {
  Node& copy = *_cardInterfaceInteractable;
  Tween::Move(copy, {_returnPos.x, _returnPos.y, 0}).For(100ms).OnComplete([&copy] { copy.SetActive(false); });
  AllowScrolling(true);
}

void CardInterfaceController::AllowScrolling(bool allowed) {
  _collectionScrollRect->property("flickable").value<QQuickItem*>()->setProperty("interactive", allowed);
}

void CardHome_Interactable::OnEnabled() {
  UIObservers::OnOpeningDeck.Subscribe(WhileEnabled(), [this](int) { _interactionLocked = false; });
  UIObservers::OnClosingDeck.Subscribe(WhileEnabled(), [this] { _interactionLocked = true; });
}

CardInterfaceInteractable* CardHome_Interactable::OnHold() {
  CardInterfaceInteractable* copy = nullptr;
  // The answer comes back through the reference, so `copy` stays null if the card is locked or no
  // controller is listening.
  if (!_interactionLocked) UIObservers::OnSelectingHomeCard.Raise(Position().XY(), *_cardView, copy);
  if (!copy) return nullptr;

  ShowOneCopy(copy->Tile(), *_cardView);
  copy->SetPosition(Position());
  Tween::Scale(*copy, LocalScale() / 2).From(LocalScale()).For(200ms);
  return copy;
}

void CardHome_Interactable::OnPress() {
  auto& detail = *Instantiate<CardHomeInterface>(*_cardInterface);
  ShowOneCopy(detail, *_cardView);
  detail.Find<Button>()->Clicked.Subscribe(detail, [&detail] { detail.Destroy(); });
}

void CardHome_Interactable::OnDragEnd(bool willPlayed) {
  if (willPlayed) {
    Log::Info("Added");
    return SetActive(false);
  }
  // The parent has to be restored first, as the zero position is relative to it.
  SetParent(_defaultParent.Get());
  SetLocalPosition({});
  UIObservers::OnDeSelectingHomeCard.Raise();
}

void DeckInteractable::OnEnabled() {
  UIObservers::OnOpeningDeck.Subscribe(WhileEnabled(), [this](int setId) { _setId = setId; });
}

void DeckInteractable::OnDragEnd(const CardInterfaceInteractable& dropped) {
  _gameManager->GetManager<CardManager>()->AddCardToSet(dropped.Tile().id, dropped.Tile().cardCount, _setId);
}

void DeckCard::Init(int cardId, int setId) {
  _cardId = cardId;
  _setId = setId;
  _cardView->Init(MasterManagerSO::GetActionCardSo(cardId), {}, eItemType::ELSE);
}

void DeckCard::OnPrees() {
  // Raised before Destroy, since the listeners get a reference to this card's own view.
  UIObservers::OnRemovingCardFromDeck.Raise(_cardId, _setId, *_cardView);
  Destroy();
}

}  // namespace marma
