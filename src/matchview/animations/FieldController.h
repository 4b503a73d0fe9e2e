#pragma once

#include "matchview/cards/GameActionCardBehaviour.h"
#include "platform/tween/Tween.h"

namespace marma {

/// One player's field slots, and the card in each. A slot that does not exist is a `std::out_of_range`.
class FieldController : public WorldNode {
  Q_OBJECT
  QML_ELEMENT
  /// By slot.
  PARTS(WorldNode, fieldTransforms)
  /// The frames drawn around them.
  PARTS(Node, cardSlots)

 public:
  using WorldNode::WorldNode;

  CardViews FieldCardsList() const;
  Vec3 GetFieldPosition(int index) const { return _fields.at(index).field->Position(); }
  bool IsFieldOccupied(int index) const { return GetCardOnField(index) != nullptr; }
  /// Null for an empty slot.
  GameActionCardBehaviour* GetCardOnField(int fieldIndex) const { return _fields.at(fieldIndex).card.Get(); }
  /// Throws for an empty slot.
  GameActionCardBehaviour& CardAt(int fieldIndex) const;

  void SetField(GameActionCardBehaviour& card, int fieldIndex);
  /// Empties the slot and gives what it held.
  GameActionCardBehaviour* DiscardCard(int fieldIndex) { return std::exchange(_fields.at(fieldIndex).card, {}).Get(); }
  void TransferCard(GameActionCardBehaviour& card, int fromIndex, int toIndex);
  CardViews ClearFields();

  void FadeOutFields(const Sequence& sequence) const;

 private:
  struct FieldParams {
    WorldNode* field;
    Weak<GameActionCardBehaviour> card;
  };

  void OnCreated() override;

  std::vector<FieldParams> _fields;
};

}  // namespace marma
