/*
 * Keeps cards in a row of slots and flips them between their face and a card back. Add puts a card
 * in the first empty slot and gives that slot a tap action, which empties it, moves it to the end
 * and tells the caller. Turning runs one shared sequence over the slots, and a flag holds off
 * those tap actions while the backs are up.
 */
#include "menus/collection/widgets/GridSlot.h"

#include <algorithm>

namespace marma {
namespace {

constexpr float kCardShare = 0.9f;

Tween QuarterTurn(Node& node, float from, float to) {
  return Tween::LocalRotate(node, {0, to, 0}).From(Vec3{0, from, 0}).For(100ms);
}

}  // namespace

void GridSlot::OnTapped() {
  // A copy, since the action may clear itself.
  if (const auto action = PostClickAction) action();
}

void GridSlot::FillSlot(Node& child) {
  _childObject = &child;
  child.SetParent(this, Keep::LocalPose);
  child.setSize(size() * kCardShare);
  // In a slot 100 wide, the card is 90 wide and starts at 5.
  child.setPosition(QPointF(width() - child.width(), height() - child.height()) / 2);
  child.SetLocalScale({1, 1, 1});
}

void GridSlot::EmptySlot(bool returnToPool) {
  if (!_childObject) return;
  RemoveChild(!returnToPool);
  SetAsLastSibling();
}

void GridSlot::RemoveChild(bool returnToPool) {
  if (!_childObject) return;
  returnToPool ? _childObject->SetActive(false) : _childObject->Destroy();
  _cardBack->SetActive(false);
}

std::optional<Sequence> GridSlot::TryRotateGridChild() {
  if (!_childObject) return std::nullopt;
  // The child turns to 90 degrees, where it is edge-on, and the back goes on from there to 180, so
  // the exchange is not seen.
  return Sequence(*this)
      .Append(QuarterTurn(*_childObject, 0, 90))
      .AppendCallback([this] { ShowBack(true); })
      .Append(QuarterTurn(*_cardBack, 90, 180));
}

std::optional<Sequence> GridSlot::TryRollBackGridChild() {
  if (!_childObject) return std::nullopt;
  return Sequence(*this)
      .Append(QuarterTurn(*_cardBack, 180, 90))
      .AppendCallback([this] { ShowBack(false); })
      .Append(QuarterTurn(*_childObject, 90, 0));
}

void GridSlot::ShowBack(bool shown) {
  _cardBack->SetActive(shown);
  if (_childObject) _childObject->SetActive(!shown);
}

void GridSlotController::Add(Node& card, std::function<void()> giveBack) {
  GridSlot* slot = FirstEmptySlot();
  // The count alone is not enough, since the indexed Add and FillSlots fill slots without counting
  // them.
  if (!HasAvailableSlots() || !slot) return;
  ++_cardCount;
  slot->FillSlot(card);
  slot->PostClickAction = [this, slot, giveBack = std::move(giveBack)] {
    if (_inRotationMode) return;
    EmptyASlot(*slot);
    if (giveBack) giveBack();
    --_cardCount;
    slot->PostClickAction = nullptr;
  };
}

void GridSlotController::Add(Node& card, std::function<void()> action, std::size_t slotIndex) {
  // The index follows the present order, which changes when a slot moves to the end. One out of
  // range throws.
  GridSlot& slot = *_slots.at(slotIndex);
  slot.FillSlot(card);
  slot.PostClickAction = std::move(action);
}

void GridSlotController::FillSlots(const std::vector<Node*>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) _slots.at(i)->FillSlot(*cards[i]);
}

void GridSlotController::EmptyASlot(GridSlot& slot) {
  slot.EmptySlot(true);
  // Of slots A, B and C, a tap on A leaves B, C, A: the filled ones stay together, and the next
  // card lands after C.
  MoveToEnd(slot);
}

void GridSlotController::OnRemove() {
  if (GridSlot* slot = FirstEmptySlot()) MoveToEnd(*slot);
}

void GridSlotController::ClearSlots() {
  // Stops the turn before the cards it moves are destroyed.
  _turning.Kill();
  for (GridSlot* slot : _slots) {
    slot->RemoveChild(false);
    slot->PostClickAction = nullptr;
  }
  _cardCount = 0;
  _inRotationMode = false;
}

void GridSlotController::ChangeCardBackSprites(const Picture& picture) {
  for (GridSlot* slot : _slots) slot->SetCardBack(picture);
}

Task<> GridSlotController::RotateCards() {
  const Sequence turning = TurnAll(&GridSlot::TryRotateGridChild);
  // Set after TurnAll, because that may complete a running roll-back, whose OnComplete clears the
  // flag.
  _inRotationMode = true;
  return turning.Wait();
}

Task<> GridSlotController::RollBackCards() {
  return TurnAll(&GridSlot::TryRollBackGridChild).OnComplete([this] { _inRotationMode = false; }).Wait();
}

Sequence GridSlotController::TurnAll(std::optional<Sequence> (GridSlot::*turn)()) {
  // Each turn starts from fixed angles, so an unfinished one is brought to its end first.
  if (_turning.IsPlaying()) _turning.Complete();
  _turning = Sequence(*this);
  for (GridSlot* slot : _slots) {
    if (const auto step = (slot->*turn)()) _turning.Insert(0s, *step);
  }
  if (_cardCount > 0) CardsTurned.Raise();
  return _turning;
}

GridSlot* GridSlotController::FirstEmptySlot() const {
  const auto slot = std::ranges::find(_slots, nullptr, &GridSlot::ChildObject);
  return slot == _slots.end() ? nullptr : *slot;
}

void GridSlotController::MoveToEnd(GridSlot& slot) {
  std::erase(_slots, &slot);
  _slots.push_back(&slot);
  slot.SetAsLastSibling();
}

}  // namespace marma
