/*
 * Moves one player's card ids between deck, hand, field and graveyard. Cards taken from the front
 * of the deck enter the hand until it is full, and the rest fall into the graveyard. An empty
 * field slot holds `kNone`, and a discard from the field is a removal followed by a graveyard
 * entry.
 */
#include "rules/NetworkPlayerData.h"

#include <algorithm>
#include <utility>

#include "platform/core/Random.h"

namespace marma {

AddCardsToHandRequest NetworkPlayerData::DrawCards(int count) {
  // Clamping keeps the range inside the deck: a count of 3 on a deck of 2 draws 2, and a negative
  // count draws none.
  const auto last = deck.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(deck));
  std::vector<int> drawn(deck.begin(), last);
  deck.erase(deck.begin(), last);
  return AddCardsToHandAndCheckHandLimit(std::move(drawn));
}

// Cards enter in order, so the overflow is the tail of the list: with 5 in hand, 3 new cards keep
// the first and discard two. `cardsToAdd` still names all three.
AddCardsToHandRequest NetworkPlayerData::AddCardsToHandAndCheckHandLimit(std::vector<int> cards) {
  int overflow = 0;
  for (const int card : cards) {
    if (AddCardToHand(card)) continue;
    graveyard.Add(card);
    ++overflow;
  }
  return {.cardsToDiscardCount = overflow, .cardsToAdd = std::move(cards), .graveyard = graveyard.GetCardsCountArray()};
}

bool NetworkPlayerData::AddCardToHand(int cardId) {
  if (hand.Count() >= kHandLimit) return false;
  hand.Add(cardId);
  return true;
}

int NetworkPlayerData::GetRandomCardFromHand() {
  if (hand.Empty()) return kNone;
  const int index = Random::Shared().Range(0, hand.Count());
  const int card = hand[index];
  hand.RemoveAt(index);
  return card;
}

std::vector<int> NetworkPlayerData::DiscardFromHand(const std::vector<int>& cardIds) {
  std::vector<int> discarded;
  for (const int card : cardIds) {
    if (!hand.Remove(card)) continue;
    graveyard.Add(card);
    discarded.push_back(card);
  }
  return discarded;
}

void NetworkPlayerData::ReturnFromHandToDeck(const std::vector<int>& cardIds) {
  for (const int card : cardIds) {
    deck.push_back(card);
    hand.Remove(card);
  }
}

void NetworkPlayerData::PlayCard(int cardId, int slot) {
  field.at(slot) = cardId;
  hand.Remove(cardId);
}

std::optional<int> NetworkPlayerData::TryRemoveCardFromField(int slot) {
  const int card = std::exchange(field.at(slot), kNone);
  return card == kNone ? std::nullopt : std::optional(card);
}

std::optional<int> NetworkPlayerData::TryDiscardCardFromField(int slot) {
  const auto card = TryRemoveCardFromField(slot);
  if (card) graveyard.Add(*card);
  return card;
}

// `below` is exclusive: 2 looks at slots 0 and 1, and a value above 3 makes `at` throw.
std::vector<int> NetworkPlayerData::GetOccupiedFields(int below) const {
  std::vector<int> slots;
  for (int slot = 0; slot < below; ++slot) {
    if (field.at(slot) != kNone) slots.push_back(slot);
  }
  return slots;
}

}  // namespace marma
