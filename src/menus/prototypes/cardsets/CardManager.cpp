/*
 * Holds the owned cards and the numbered sets in memory and mirrors them in two saved files.
 * Loading parses the text numbers back and refuses a repeated set id. Every later change finds its
 * set through Set, which throws for an unknown id, and then writes both files again.
 */
#include "menus/prototypes/cardsets/CardManager.h"

#include "foundation/MasterManagerSO.h"
#include "menus/prototypes/cardsets/CardSetFiles.h"

namespace marma {
namespace {

// Add takes an entry whole or not at all: with a limit of 10 and 9 copies held, an entry of 2 is
// left out.
void AddSaved(CardManager::Cards& list, const std::vector<CardSerialized>& saved) {
  for (const auto& [id, count] : saved) list.Add(ParseSavedNumber(id), ParseSavedNumber(count));
}

std::vector<CardSerialized> Serialized(const CardManager::Cards& list) {
  std::vector<CardSerialized> saved;
  for (const auto& [id, count] : list) saved.push_back({std::to_string(id), std::to_string(count)});
  return saved;
}

}  // namespace

// The index is a position in the dictionary's order, not a set's id.
const CardManager::Cards& CardManager::GetSetByIndex(std::size_t index) const {
  if (index >= _cardSets.size()) throw std::out_of_range("There are not that many card sets.");
  return std::next(_cardSets.begin(), static_cast<std::ptrdiff_t>(index))->second;
}

CardManager::Cards& CardManager::Set(int setId) {
  if (Cards* set = _cardSets.Find(setId)) return *set;
  throw std::out_of_range(fmt::format("There is no card set {0}.", setId));
}

void CardManager::GetCollectionFromServer() {
  // Saved counts are added to those in memory, so the collection should still be empty here.
  AddSaved(_collection, _saveManager.Load<CardsCollectionSerialized>(SaveManager::kCardsCollection).cards);

  const auto file = _saveManager.Load<SetsCollectionSerialized>(SaveManager::kCardSets);
  for (const SetSerialized& saved : file.sets) {
    // The limit is not part of the file; it comes from the match settings at each load.
    Cards set(MasterManagerSO::matchSettingsSO().deckSize);
    AddSaved(set, saved.cards);
    const int setId = ParseSavedNumber(saved.cardSetId);
    if (_cardSets.ContainsKey(setId)) throw std::invalid_argument(fmt::format("Two card sets have the id {0}.", setId));
    _cardSets.Add(setId, std::move(set));
  }
}

void CardManager::PushCollectionToServer() const {
  _saveManager.Save(CardsCollectionSerialized{Serialized(_collection)}, SaveManager::kCardsCollection);

  SetsCollectionSerialized file;
  for (const auto& [setId, set] : _cardSets) file.sets.push_back({std::to_string(setId), Serialized(set)});
  _saveManager.Save(file, SaveManager::kCardSets);
}

Task<> CardManager::DelayThenInstantiate() {
  co_await Delay(4s);
  GetCollectionFromServer();
}

bool CardManager::AddCardToSet(int cardId, int cardCount, int setId) {
  // A refusal returns before the save and the event, so listeners hear only of copies that were
  // added and saved.
  if (!Set(setId).Add(cardId, cardCount)) return false;
  PushCollectionToServer();
  CardAdded.Raise(setId);
  return true;
}

void CardManager::HandleRemoveCardFromSet(int cardId, int setId) {
  // The card leaves the set with its last copy. No event is raised for a removal.
  Set(setId).Remove(cardId, 1);
  PushCollectionToServer();
}

}  // namespace marma
