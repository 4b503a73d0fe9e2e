/*
 * Tracks which card lies in which field slot. The slots are built from the scene's anchors on
 * creation, and the other methods read or change that one list. Placing a card also parents it to
 * the slot's anchor, but moving it there on screen is left to the caller.
 */
#include "matchview/animations/FieldController.h"

namespace marma {

void FieldController::OnCreated() {
  for (WorldNode* anchor : _fieldTransforms) _fields.push_back({anchor, {}});
}

CardViews FieldController::FieldCardsList() const {
  CardViews cards;
  for (const FieldParams& slot : _fields) {
    if (slot.card) cards.push_back(slot.card.Get());
  }
  return cards;
}

GameActionCardBehaviour& FieldController::CardAt(int fieldIndex) const {
  if (!IsFieldOccupied(fieldIndex)) throw std::out_of_range("There is no card in that field slot.");
  return *GetCardOnField(fieldIndex);
}

void FieldController::SetField(GameActionCardBehaviour& card, int fieldIndex) {
  FieldParams& slot = _fields.at(fieldIndex);
  slot.card = &card;
  card.SetParent(slot.field);
}

void FieldController::TransferCard(GameActionCardBehaviour& card, int fromIndex, int toIndex) {
  // Emptied before the card is set, so a transfer to the same slot still leaves the card in it.
  DiscardCard(fromIndex);
  SetField(card, toIndex);
}

CardViews FieldController::ClearFields() {
  CardViews cards = FieldCardsList();
  for (FieldParams& slot : _fields) slot.card = {};
  return cards;
}

void FieldController::FadeOutFields(const Sequence& sequence) const {
  for (Node* frame : _cardSlots) sequence.Join(Tween::Fade(*frame, 0).From(1).For(300ms));
}

}  // namespace marma
