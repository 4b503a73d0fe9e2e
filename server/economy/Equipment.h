#pragma once

#include "economy/records/PlayerMatchData.h"
#include "server/economy/EconomyContent.h"
#include "server/store/Database.h"

namespace marma::server {

/// What a player has equipped, as kept in cloud storage. Whatever is not stored is the free default.
struct Equipment {
  static Equipment Load(Transaction& db, std::string_view playerId);

  /// How many copies of an item the player has to keep for these decks and looks to stand.
  int CopiesInUse(const std::string& itemId) const;

  std::vector<Deck> decks;
  /// The avatar, stadium, ball and emotes.
  PlayerMatchData looks;
};

/// What the player brings into a match. Rather than spoil the opponent's match, a deck that cannot be played gives way
/// to the player's first that can, or else to a starter deck.
PlayerMatchData BuildPlayerMatchData(const EconomyContent& economy, Transaction& db, const std::string& playerId,
                                     int deckIndex);

}  // namespace marma::server
