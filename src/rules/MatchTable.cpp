/*
 * Carries out the moves on the field, changing a player's cards first and then telling that
 * player's participant, so that the view follows the record.
 */
#include "rules/MatchTable.h"

#include "platform/core/Log.h"
#include "rules/effects/EffectFactory.h"

namespace marma {

void MatchTable::PlayCard(int player, int cardId, bool faceUp) const {
  Cards(player).PlayCard(cardId, kPlayedSlot);
  Participant(player).SummonCard(cardId, faceUp, kPlayedSlot);
}

void MatchTable::AddCardToQueue(int player, int slot) const {
  const int card = Cards(player).field.at(slot);
  if (card == kNone) return;
  const EffectQueueItem item{
      .effect = {EffectFactory::GetCardEffect(card).Priority()}, .playerId = player, .cardId = card, .field = slot};
  // The same item goes into two queues: this one is emptied as effects resolve, while the turn's
  // copy stays as its history.
  effectsQueue.Enqueue(item);
  Turn().effectsQueue.Enqueue(item);
}

void MatchTable::MoveCardToProperField(int player, int from, int to) const {
  if (from == to) return;
  const auto card = Cards(player).TryRemoveCardFromField(from);
  if (!card) {
    Log::Error("Trying to move empty card");
    return;
  }
  // The moving card is already out of its old slot, and the target is cleared before it is
  // written, so the card in the way reaches the graveyard instead of being overwritten.
  DiscardPlayerField(player, to);
  Cards(player).field.at(to) = *card;
  Participant(player).MoveCard({.cardId = *card, .currentField = from, .newField = to});
}

void MatchTable::DiscardPlayerField(int player, int slot, bool ignoreQueue) const {
  NetworkPlayerData& cards = Cards(player);
  if (const auto card = cards.TryDiscardCardFromField(slot)) {
    Participant(player).DiscardFromField(cards.graveyard.GetCardsCountArray(), {*card}, {slot}, ignoreQueue);
  }
}

}  // namespace marma
