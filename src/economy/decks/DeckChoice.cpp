/*
 * Looks decks up in the player's collection, reading it afresh on each call, and fits stored
 * indexes to it.
 */
#include "economy/decks/DeckChoice.h"

#include <algorithm>

#include "economy/CosmeticPortrait.h"
#include "economy/EconomyManager.h"
#include "platform/device/Preferences.h"

namespace marma::DeckChoice {
namespace {

const std::vector<Deck>& Decks() {
  return EconomyManager::InventoryManagerInstance().myCollection.decks;
}

}  // namespace

const Deck* DeckAt(int index) {
  // The pointer leads into the collection itself, so use it before the deck list changes.
  return index >= 0 && index < std::ssize(Decks()) ? &Decks()[index] : nullptr;
}

int Clamp(int index) {
  // With 3 decks, 7 becomes 2 and -1 becomes 0. With none, the upper bound is -1, and the outer
  // max lifts the result to 0.
  return std::max(0, std::min(index, static_cast<int>(Decks().size()) - 1));
}

int Stored(const std::string& deckSaveKey) {
  return Clamp(Preferences::GetInt(deckSaveKey));
}

const Picture& CardBackOf(const Deck& deck) {
  return CosmeticPortrait(deck.cardBackItemDataId, eItemType::CARDBACK);
}

}  // namespace marma::DeckChoice
