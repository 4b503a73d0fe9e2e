#pragma once

#include "foundation/prototypes/SaveManager.h"
#include "menus/prototypes/cardsets/CardCompactList.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace marma {

/// The collection that came before the inventory: owned cards and numbered sets, kept in two files on the device.
class CardManager : public Lifetime {
 public:
  using Cards = CardCompactList<int>;

  explicit CardManager(const SaveManager& saveManager) : _saveManager(saveManager) {}

  /// A card has been put into that set.
  Event<int> CardAdded;

  const Cards& Collection() const { return _collection; }
  const SerializableDictionary<int, Cards>& CardSets() const { return _cardSets; }
  const Cards& GetSetByIndex(std::size_t index) const;

  // Despite their names, these two read and write the files. A set that is held already cannot be loaded again.
  void GetCollectionFromServer();
  void PushCollectionToServer() const;
  Task<> DelayThenInstantiate();

  /// Saves, unless the set has no room for all of the copies.
  bool AddCardToSet(int cardId, int cardCount, int setId);
  void HandleRemoveCardFromSet(int cardId, int setId);

 private:
  Cards& Set(int setId);

  const SaveManager& _saveManager;
  Cards _collection;
  SerializableDictionary<int, Cards> _cardSets;
};

}  // namespace marma
