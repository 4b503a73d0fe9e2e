#pragma once

#include "rules/IPlayerBehaviour.h"
#include "rules/MatchConfig.h"
#include "rules/MatchState.h"
#include "rules/NetworkPlayerData.h"

namespace marma {

/// A match in progress, by reference, with the field moves that the engine and the card effects share. Each move
/// changes the cards and tells the player's participant.
struct MatchTable {
  MatchState& state;
  PlayersNetworkVariable& players;
  EffectsQueue& effectsQueue;  ///< The effects still waiting to resolve.
  Participants participants;
  const MatchConfig& config;

  TurnState& Turn() const { return state.GetCurrentTurnState(); }
  NetworkPlayerData& Cards(int player) const { return players.GetPlayer(player); }
  IPlayerBehaviour& Participant(int player) const { return *participants.at(player); }

  /// From the hand into the played slot.
  void PlayCard(int player, int cardId, bool faceUp) const;
  /// Queues the effect of the card in a slot, if any, and enters it in the turn's history.
  void AddCardToQueue(int player, int slot) const;
  /// Moves a card between slots, discarding the one in its way.
  void MoveCardToProperField(int player, int from, int to) const;
  /// Discards the card in a slot, if any.
  void DiscardPlayerField(int player, int slot, bool ignoreQueue = false) const;
};

}  // namespace marma
