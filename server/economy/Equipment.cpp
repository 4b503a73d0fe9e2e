/*
 * Reads a player's stored looks and decks and answers two questions from them: how many copies of
 * an item they tie up, and what the player takes into a match. Both rest on Load, which leaves the
 * defaults of the records wherever nothing is stored.
 */
#include "server/economy/Equipment.h"

#include "server/store/CloudValues.h"
#include "server/store/Players.h"

namespace marma::server {

Equipment Equipment::Load(Transaction& db, std::string_view playerId) {
  Equipment equipment;
  const auto read = [&]<class T>(std::string_view key, T& value) {
    const auto stored = cloud_values::Find(db, playerId, key);
    // An absent key leaves `value` untouched, which is what keeps the default in place.
    if (stored) value = stored->template As<T>();
    return stored.has_value();
  };
  read(LoadoutKeys::kAvatar, equipment.looks.avatar);
  read(LoadoutKeys::kStadium, equipment.looks.stadium);
  read(LoadoutKeys::kBall, equipment.looks.ball);
  read(LoadoutKeys::kEmotes, equipment.looks.emotes);
  for (int index = 0; index < Collection::kMaxDecks; ++index) {
    // Empty places are skipped, so a deck's position in the list equals its stored index only
    // while the places are filled without gaps.
    if (Deck deck; read(LoadoutKeys::DeckAt(index), deck)) equipment.decks.push_back(std::move(deck));
  }
  return equipment;
}

int Equipment::CopiesInUse(const std::string& itemId) const {
  const auto& [graveyard, pile, playground] = looks.stadium;
  const bool isWorn = itemId == looks.avatar.fullAvatar || itemId == looks.ball || itemId == graveyard ||
                      itemId == pile || itemId == playground || std::ranges::count(looks.emotes, itemId) > 0 ||
                      std::ranges::count(decks, itemId, &Deck::cardBackItemDataId) > 0;
  // Decks share their cards, so the one that holds most decides.
  int copies = isWorn ? 1 : 0;
  // An item worn once and held 2 and 3 times by two decks gives 3, not 6.
  for (const Deck& deck : decks) copies = std::max(copies, deck.cardItemIds[itemId]);
  return copies;
}

PlayerMatchData BuildPlayerMatchData(const EconomyContent& economy, Transaction& db, const std::string& playerId,
                                     int deckIndex) {
  auto [decks, data] = Equipment::Load(db, playerId);
  if (deckIndex < 0 || deckIndex >= std::ssize(decks) || decks[deckIndex].deckState != eDeckState::Completed) {
    decks.push_back(economy.DeckOf(economy.starter.decks.begin()->second));
    // The starter deck was added at the end, so a completed deck of the player's own is found
    // before it. With decks {Completed, unfinished} and index 1, the starter lands at 2 and the
    // search returns 0.
    deckIndex = static_cast<int>(std::ranges::find(decks, eDeckState::Completed, &Deck::deckState) - decks.begin());
  }

  data.deckIndex = deckIndex;
  data.cardBack = decks[deckIndex].cardBackItemDataId;
  data.deck.emplace();
  for (const std::string& card : decks[deckIndex].GetFlattenList()) data.deck->emplace_back(ItemNameOf(card));
  // The digits behind a name only tell accounts apart.
  const std::string name = players::NameOf(db, playerId).value_or("");
  // Without a '#', find gives npos and substr keeps the whole name.
  data.playerName = name.substr(0, name.find('#'));
  return data;
}

}  // namespace marma::server
