/*
 * Shows the owned cards and the open set, and lets a held card be dragged into that set. Opening a
 * deck and adding a card both lead to ShowSet, which rebuilds the set's cards from the manager's
 * data. HomeCardTouch waits out the hold time before it makes a copy to carry; without a copy the
 * touch can still count as a tap.
 */
#include "menus/prototypes/cardsets/CardSetsView.h"

#include "foundation/MasterManagerSO.h"
#include "foundation/UIObservers.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace marma {
namespace {

constexpr Seconds kHoldTime = 250ms;

bool IsUnderFinger(const Node& node) {
  // contains() works in the node's own coordinates, so the finger's position is converted to the
  // window's and then to the node's.
  return node.contains(node.mapFromScene(Stage::Current().ToWindow(Pointer::Current().Position())));
}

}  // namespace

void CardSetsView::OnStarted() {
  for (const auto& [cardId, copies] : Cards().Collection()) {
    Instantiate<CardHome_Interactable>(&_decksScreen->CollectionParent(), {{"cardId", cardId}, {"copies", copies}});
  }

  Cards().CardAdded.Subscribe(*this, &CardSetsView::ShowSet);
  UIObservers::OnOpeningDeck.Subscribe(*this, &CardSetsView::ShowSet);
  UIObservers::OnRemovingCardFromDeck.Subscribe(
      *this, [this](int cardId, int setId, UIActionCardBehaviour&) { Cards().HandleRemoveCardFromSet(cardId, setId); });
}

void CardSetsView::ShowSet(int setId) {
  _openSetTile->Init(setId, MasterManagerSO::setsImagesSO().setsImages.at(setId));
  Node& container = _decksScreen->SetCardsContainer(setId);
  // The same set can be shown again, and its earlier cards would otherwise pile up.
  container.DestroyChildren();
  for (const auto& [cardId, copies] : Cards().CardSets().at(setId)) {
    for (int i = 0; i < copies; ++i) Instantiate<DeckCard>(&container)->Init(cardId, setId);
  }
}

void HomeCardTouch::OnCreated() {
  Pressed.Subscribe(*this, [this] { _press.Spawn(Carry()); });
  Released.Subscribe(*this, [this] { Drop(false); });
  Cancelled.Subscribe(*this, [this] { Drop(true); });
  Tapped.Subscribe(*this, [this] {
    if (!_copy) _card->OnPress();
  });
}

Task<> HomeCardTouch::Carry() {
  // Drop leaves `_copy` set and the tap handler reads it to tell a drag from a tap, so it is reset
  // only at the next press.
  _copy = {};
  co_await Delay(kHoldTime);
  for (_copy = _card->OnHold(); _copy;) {
    const Vec2 finger = Pointer::Current().Position();
    _copy->OnDrag({finger.x, finger.y, 0});
    co_await NextFrame();
  }
}

void HomeCardTouch::Drop(bool cancelled) {
  // Ending the task first keeps a release within 250 ms from producing a copy, and stops OnDrag
  // from following OnDragEnd.
  _press.End();
  if (!_copy) return;
  auto* openSet = FindNode<DeckInteractable>();
  const bool dropped = !cancelled && openSet && IsUnderFinger(*openSet);
  _copy->OnDragEnd(dropped);
  if (dropped) openSet->OnDragEnd(*_copy);
}

}  // namespace marma
