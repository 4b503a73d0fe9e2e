#pragma once

#include <utility>
#include <vector>

#include "rules/CardTypes.h"

namespace marma {

/// A hand or a graveyard: card ids in the order they arrived, countable by card and by class.
class CardClassList {
 public:
  void Add(int cardId) { _cards.push_back(cardId); }
  /// Takes out the first copy, if there is one.
  bool Remove(int cardId);
  void RemoveAt(int index);
  void Clear() { _cards.clear(); }

  const std::vector<int>& Cards() const { return _cards; }
  int Count() const { return static_cast<int>(_cards.size()); }
  bool Empty() const { return _cards.empty(); }
  int operator[](int index) const { return _cards.at(index); }
  int IndexOf(int cardId) const;
  auto begin() const { return _cards.begin(); }
  auto end() const { return _cards.end(); }

  /// Each distinct card with its number of copies, in order of first arrival.
  std::vector<std::pair<int, int>> CardCountDict() const;
  ClassCounts GetCardsCountArray() const;

  // A card that asks about the hand it is still in (`inHand`) does not count itself.
  int GetClassCount(CardClass cardClass, bool inHand = false) const;
  int GetCardCount(int cardId, bool inHand = false) const;

  /// Whether there are `value` cards, counting the asking card even once it has left the hand.
  bool CheckAllClassesCount(int value, bool inHand) const { return Count() + (inHand ? 0 : 1) >= value; }

 private:
  std::vector<int> _cards;
};

}  // namespace marma
