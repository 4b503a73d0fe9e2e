#pragma once

#include <memory>

#include "matchview/MatchWorldView.h"
#include "rules/NetworkMatch.h"

namespace marma::testing {

/// A match between the player at the screen and an opponent who plays at random, with no server and no network: the
/// rules queue their steps straight on a new match view. The player may sit on either side.
class LocalMatch : public Lifetime {
 public:
  static constexpr int kTurns = 7;

  /// The decks are drawn in the order given.
  LocalMatch(int seat, PerPlayer<std::vector<int>> decks);
  ~LocalMatch() { End(); }

  /// Raised when the screen has finished a turn, with the cards and the score as the host had them then.
  Event<const PlayersNetworkVariable&, PerPlayer<int>> TurnShown;

  MatchWorldView& View() const { return _view; }
  int TurnsShown() const { return _turnsShown; }
  bool IsOver() const { return _turnsShown == kTurns; }

 private:
  Task<> Run();

  MatchWorldView& _view;
  PerPlayer<std::unique_ptr<IPlayerBehaviour>> _seats;
  PlayersNetworkVariable _cards;
  MatchState _state;
  NetworkMatch _rules;
  int _turnsShown = 0;
};

/// "A1 K10" as card ids.
std::vector<int> DeckOf(std::string_view names);

}  // namespace marma::testing
