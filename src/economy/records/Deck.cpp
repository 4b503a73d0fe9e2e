/*
 * Keeps a deck as a number of copies per card id and judges whether it may be saved. Count and the
 * flat list are worked out from that dictionary at every call. Edits leave the stored state
 * untouched, so it can be out of date until ValidateDeck runs again.
 */
#include "economy/records/Deck.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace marma {

void Deck::Add(const std::string& cardId) {
  if (!cardId.empty()) cardItemIds.Set(cardId, cardItemIds[cardId] + 1);
}

bool Deck::Remove(const std::string& cardId) {
  int* copies = cardItemIds.Find(cardId);
  if (!copies) return false;
  // The entry goes with its last copy, so that Contains, which looks for the key alone, turns
  // false.
  if (--*copies <= 0) cardItemIds.erase(cardId);
  return true;
}

NameFault Deck::FaultInName() const {
  return CharacterCount(deckName) > kLongestName ? NameFault::TooLong : FirstFaultIn(ToUtf32(deckName));
}

std::string Deck::PlainName() const {
  // Faults are taken out before the cut, so they use up none of the 64 characters.
  return ToUtf8(WithoutFaults(ToUtf32(deckName)).substr(0, kLongestName));
}

int Deck::Count() const {
  int total = 0;
  for (const auto& [id, copies] : cardItemIds) total += copies;
  return total;
}

std::vector<std::string> Deck::GetFlattenList() const {
  std::vector<std::string> cards;
  // A negative count, passed on as it is, would become a huge unsigned number of insertions.
  for (const auto& [id, copies] : cardItemIds) cards.insert(cards.end(), std::max(copies, 0), id);
  return cards;
}

bool Deck::Equals(const Deck& other) const {
  return cardBackItemDataId == other.cardBackItemDataId && deckName == other.deckName &&
         std::ranges::is_permutation(cardItemIds, other.cardItemIds);
}

bool Deck::ValidateDeck(const DeckConfig& config) {
  const auto overLimit = [&](const auto& card) { return card.second > config.GetLimit(card.first, 1); };
  if (cardBackItemDataId.empty() || std::ranges::any_of(cardItemIds, overLimit)) return false;

  const int total = Count();
  // 17 cards are UnValid, 12 to 16 Completed and 11 UnCompleted, which still returns true.
  deckState = total > kMaxCards   ? eDeckState::UnValid
              : total < kMinCards ? eDeckState::UnCompleted
                                  : eDeckState::Completed;
  return deckState != eDeckState::UnValid;
}

void Collection::UpdateDeck(Deck deck, std::size_t index) {
  if (index < decks.size()) {
    decks[index] = std::move(deck);
  } else {
    decks.push_back(std::move(deck));
  }
}

}  // namespace marma
