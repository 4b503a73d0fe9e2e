#pragma once

#include "menus/prototypes/cardsets/CardSetFiles.h"
#include "platform/scene/Node.h"

// The first model of card sets, in which a set also knew the views of its cards. `CardManager` replaced it.
namespace marma {

class CardSetObject;
class GameActionCardBehaviour;
class UIActionCardBehaviour;

/// Copies by card id.
using CardCounts = SerializableDictionary<int, int>;

class CardsCollection_Action {
 public:
  /// Adds one copy, unless there are `cardCount` already.
  void AddCard(int cardID, int cardCount);
  void RemoveCard(int cardID);
  void UpdateCollection(CardCounts counts) { _serializableCollection = std::move(counts); }

  const CardCounts& SerializableCollection() const { return _serializableCollection; }
  std::map<int, Weak<UIActionCardBehaviour>>& GetActualCollection() { return _actualCollection; }

 private:
  CardCounts _serializableCollection;
  std::map<int, Weak<UIActionCardBehaviour>> _actualCollection;
};

class CardSet : public CardsCollection_Action {
 public:
  explicit CardSet(int setId) : _cardSetID(setId) {}
  CardSet(int setId, CardCounts counts);

  int GetSetID() const { return _cardSetID; }
  int MaxDeckSize() const { return _maxDeckSize; }

  const std::vector<Weak<UIActionCardBehaviour>>& GetActualSetCollection() const { return _actualSetCollection; }
  void Add(UIActionCardBehaviour& card);
  void Remove(UIActionCardBehaviour& card);
  void EnableAllCards() { SetCardsActive(true); }
  void DisableAllCards() { SetCardsActive(false); }

 private:
  void SetCardsActive(bool active);

  int _cardSetID;
  int _maxDeckSize = 0;
  std::vector<Weak<UIActionCardBehaviour>> _actualSetCollection;
};

class CardSetCollection {
 public:
  /// Its id is the number of sets before it.
  CardSet& CreateCardSet();
  CardSet& GetCardSetByID(int setId) { return _sets.at(setId); }
  const std::map<int, CardSet>& GetCardSets() const { return _sets; }
  std::map<int, Weak<CardSetObject>>& GetActualCardSets() { return _actualCardSets; }
  void UpdateSetsCollection(std::map<int, CardSet> sets) { _sets = std::move(sets); }

 private:
  std::map<int, CardSet> _sets;
  std::map<int, Weak<CardSetObject>> _actualCardSets;
};

/// Reads the file "CardSets" into this model.
struct DeSerialize_SetCollection : SetsCollectionSerialized {
  std::map<int, CardSet> ToSetCollection() const;
};

/// A set as it is taken into a match.
struct SetDeck {
  CardCounts serializableCollection;
  std::vector<Weak<GameActionCardBehaviour>> deckCards;
};

}  // namespace marma
