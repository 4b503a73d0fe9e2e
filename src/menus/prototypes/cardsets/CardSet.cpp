/*
 * Keeps two separate things for each set: the copies by card id, changed by AddCard and
 * RemoveCard, and weak references to the cards' views, changed by Add and Remove. New sets and
 * sets read from a file both enter their map through one helper, which refuses a repeated id.
 */
#include "menus/prototypes/cardsets/CardSet.h"

#include "foundation/MasterManagerSO.h"
#include "matchview/cards/UIBehaviourBase.h"
#include "platform/core/Log.h"

namespace marma {
namespace {

CardSet& Enter(std::map<int, CardSet>& sets, const CardSet& set) {
  const auto [entry, isNew] = sets.emplace(set.GetSetID(), set);
  // emplace leaves an existing entry untouched, so the first set with that id survives the throw.
  if (!isNew) throw std::invalid_argument(fmt::format("Two card sets have the id {0}.", set.GetSetID()));
  return entry->second;
}

}  // namespace

// `cardCount` is a ceiling, not an amount: with 3, repeated calls take the card to 1, 2 and 3, and
// a fourth changes nothing.
void CardsCollection_Action::AddCard(int cardID, int cardCount) {
  int* copies = _serializableCollection.Find(cardID);
  if (!copies) {
    _serializableCollection.Add(cardID, 1);
    Log::Info("New Card");
  } else if (*copies < cardCount) {
    ++*copies;
    Log::Info("Change Count");
  }
}

void CardsCollection_Action::RemoveCard(int cardID) {
  int* copies = _serializableCollection.Find(cardID);
  // The condition itself takes the copy away. From 2 it leaves 1 and returns; from 1 it reaches 0
  // and the entry is erased.
  if (!copies || --*copies > 0) return;
  _serializableCollection.erase(cardID);
  Log::Info("Remove Card not count");
}

CardSet::CardSet(int setId, CardCounts counts)
    : _cardSetID(setId), _maxDeckSize(MasterManagerSO::matchSettingsSO().deckSize) {
  UpdateCollection(std::move(counts));
}

void CardSet::Add(UIActionCardBehaviour& card) {
  _actualSetCollection.emplace_back(&card);
}

void CardSet::Remove(UIActionCardBehaviour& card) {
  const auto found = std::ranges::find(_actualSetCollection, &card, &Weak<UIActionCardBehaviour>::Get);
  if (found != _actualSetCollection.end()) _actualSetCollection.erase(found);
}

void CardSet::SetCardsActive(bool active) {
  for (const auto& card : _actualSetCollection) {
    // A view may have been destroyed while its weak reference is still listed.
    if (card) card->SetActive(active);
  }
}

CardSet& CardSetCollection::CreateCardSet() {
  // Relies on ids that run from 0 without gaps: after sets 0 and 1, the new one is 2.
  return Enter(_sets, CardSet(static_cast<int>(_sets.size())));
}

std::map<int, CardSet> DeSerialize_SetCollection::ToSetCollection() const {
  std::map<int, CardSet> collection;
  for (const SetSerialized& saved : sets) {
    CardCounts counts;
    for (const auto& [id, count] : saved.cards) counts.Set(ParseSavedNumber(id), ParseSavedNumber(count));
    Enter(collection, CardSet(ParseSavedNumber(saved.cardSetId), std::move(counts)));
  }
  return collection;
}

}  // namespace marma
