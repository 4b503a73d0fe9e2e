#pragma once

#include <functional>
#include <optional>

#include "platform/tween/Tween.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/Selectable.h"

namespace marma {

/// A place for one card, which can be turned over to show a card back.
class GridSlot : public Selectable {
  Q_OBJECT
  QML_NAMED_ELEMENT(GridSlotBase)
  PART(PictureView, cardBack)

 public:
  using Selectable::Selectable;

  /// What a tap does.
  std::function<void()> PostClickAction;

  Node* ChildObject() const { return _childObject.Get(); }
  void FillSlot(Node& child);
  /// Destroys the child (true) or only hides it, and moves the slot behind its siblings.
  void EmptySlot(bool returnToPool);
  /// Only hides the child (true) or destroys it.
  void RemoveChild(bool returnToPool);
  void SetCardBack(const Picture& picture) { _cardBack->SetPicture(picture); }

  // An empty slot has nothing to turn.
  std::optional<Sequence> TryRotateGridChild();
  std::optional<Sequence> TryRollBackGridChild();

 private:
  void OnTapped() override;
  void ShowBack(bool shown);

  Weak<Node> _childObject;
};

/// A row of slots. Cards fill it from the start, and it closes up when a tap takes one out.
class GridSlotController : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(GridSlotControllerBase)

 public:
  static inline Event<> CardsTurned;

  using Node::Node;

  bool HasAvailableSlots() const { return _cardCount < std::ssize(_slots); }
  /// `giveBack` runs when a tap takes the card out again. A full row takes nothing.
  void Add(Node& card, std::function<void()> giveBack);
  /// Into one slot, uncounted, with a tap action of the caller's own.
  void Add(Node& card, std::function<void()> action, std::size_t slotIndex);
  /// One card for each slot from the first, uncounted.
  void FillSlots(const std::vector<Node*>& cards);
  void EmptyASlot(GridSlot& slot);
  /// Moves the first empty slot to the end.
  void OnRemove();
  void ClearSlots();

  void ChangeCardBackSprites(const Picture& picture);
  /// Taps do nothing from the start of this until the end of `RollBackCards`.
  Task<> RotateCards();
  Task<> RollBackCards();

 private:
  void OnCreated() override { _slots = FindAll<GridSlot>(); }
  GridSlot* FirstEmptySlot() const;
  void MoveToEnd(GridSlot& slot);
  Sequence TurnAll(std::optional<Sequence> (GridSlot::*turn)());

  /// In the order they are seen.
  std::vector<GridSlot*> _slots;
  Sequence _turning;
  int _cardCount = 0;
  bool _inRotationMode = false;
};

}  // namespace marma
