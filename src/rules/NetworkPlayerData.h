#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/CardClassList.h"
#include "rules/MatchMessages.h"

namespace marma {

/// One player's cards, as the host knows them. The moves here tell nobody: the caller shows them.
struct NetworkPlayerData {
  static constexpr int kHandLimit = 6;

  int playerId = 0;
  std::vector<int> deck;  ///< The top card first.
  CardClassList hand;
  std::array<int, 3> field{kNone, kNone, kNone};
  CardClassList graveyard;
  int continuousSince = kNone;  ///< The turn in which the card in the continuous slot was played.

  /// Draws as many of `count` cards as the deck has.
  AddCardsToHandRequest DrawCards(int count);
  /// Cards that find the hand full go to the graveyard.
  AddCardsToHandRequest AddCardsToHandAndCheckHandLimit(std::vector<int> cards);
  /// False when the hand is full.
  bool AddCardToHand(int cardId);
  /// Takes it out of the hand; `kNone` when that is empty.
  int GetRandomCardFromHand();
  /// Discards those of the cards that the hand holds, and gives them.
  std::vector<int> DiscardFromHand(const std::vector<int>& cardIds);
  /// To the bottom of the deck, in order.
  void ReturnFromHandToDeck(const std::vector<int>& cardIds);

  /// From the hand into a slot that the caller has emptied.
  void PlayCard(int cardId, int slot);
  std::optional<int> TryRemoveCardFromField(int slot);
  std::optional<int> TryDiscardCardFromField(int slot);
  std::vector<int> GetOccupiedFields(int below) const;
};

/// Both players' cards, by player index.
struct PlayersNetworkVariable {
  std::vector<NetworkPlayerData> players;

  NetworkPlayerData& GetPlayer(int player) { return players.at(player); }
  const NetworkPlayerData& GetPlayer(int player) const { return players.at(player); }

  /// Nothing travels: the devices see the moves instead.
  void Serialize(Wire&) {}
};

}  // namespace marma
