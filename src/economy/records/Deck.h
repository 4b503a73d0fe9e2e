#pragma once

#include "platform/core/Json.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/core/Unicode.h"
#include "rules/DeckConfig.h"

namespace marma {

/// An UnCompleted deck may be saved; only a Completed one may be played.
MARMA_ENUM(eDeckState, UnValid, Completed, UnCompleted);

/// One of a player's decks.
struct Deck {
  static constexpr int kMinCards = 12;
  static constexpr int kMaxCards = 16;
  static constexpr std::size_t kLongestName = 64;

  /// Copies by card item id, in the order the cards were added.
  SerializableDictionary<std::string, int> cardItemIds = {};
  /// Empty while none is chosen.
  std::string cardBackItemDataId = {};
  std::string deckName = {};
  /// As `ValidateDeck` last found it.
  eDeckState deckState = eDeckState::UnValid;

  /// Adds one copy, whatever the limits.
  void Add(const std::string& cardId);
  /// Takes one copy out; false if there is none.
  bool Remove(const std::string& cardId);
  bool Contains(const std::string& cardId) const { return cardItemIds.ContainsKey(cardId); }
  void Clear() { cardItemIds.clear(); }

  int Count() const;
  const SerializableDictionary<std::string, int>& GetPairs() const { return cardItemIds; }
  /// One entry per copy.
  std::vector<std::string> GetFlattenList() const;

  /// A copy to edit, which is UnValid until it is validated.
  Deck Clone() const { return {cardItemIds, cardBackItemDataId, deckName}; }
  /// The same cards in any order, card back and name; the state does not count.
  bool Equals(const Deck& other) const;
  /// Why the name cannot be saved, if it cannot: it is too long, or does not show plainly what it says.
  NameFault FaultInName() const;
  /// The name as it shows, without what is at fault in it and cut to the longest a name may be.
  std::string PlainName() const;
  /// Whether the deck may be saved. A missing card back or too many copies of a card leave the state as it was.
  bool ValidateDeck(const DeckConfig& config);

  void Fields(JsonFields& field) {
    field("CardItemIds", cardItemIds);
    field("CardBackItemId", cardBackItemDataId);
    field("DeckName", deckName);
    field("DeckState", deckState);
  }
};

/// A player's decks; a deck's position is its index everywhere.
struct Collection {
  static constexpr int kMaxDecks = 3;

  std::vector<Deck> decks;

  /// Replaces the deck at the index, or appends it when there is none.
  void UpdateDeck(Deck deck, std::size_t index);

  void Fields(JsonFields& field) { field("Decks", decks); }
};

}  // namespace marma
