/*
 * Builds a match view in a window of a chosen shape, names both players, gives each a deck and
 * deals hands of long-named cards for layout tests.
 */
#include "tests/support/match/BoardOnAShape.h"

#include "platform/scene/Templates.h"
#include "platform/scene/Tree.h"

namespace marma::testing {

void PrintTo(const ScreenShape& shape, std::ostream* out) {
  *out << shape.name;
}

// The comma operator prepares the window before its size reaches the stage, and the stage exists
// before the view is instantiated.
BoardOnAShape::BoardOnAShape(QSize window)
    : stage((PrepareWindow(), window)), view(*Instantiate<MatchWorldView>("MatchView")) {
  view.PlayersMatchData() = {PlayerMatchData{.playerName = "صقر_النيل"},
                             PlayerMatchData{.avatar = {"AVATAR_FULLAVATAR__CURLY"}, .playerName = "أبو_كريم"}};
  view.ViewAssignHandler(kMine);
  view.SetPlayersDataHandler();
  for (const int side : kPlayers) Await(view.CreateDeckHandlerHandler(side, std::vector<int>(16)));
}

void BoardOnAShape::Fill(std::size_t count) {
  using enum Effect;
  static constexpr Effect kLongestNames[] = {A4, A9, T8, K6, K1, A5};
  for (const int side : kPlayers) {
    AddCardsToHandRequest request;
    // Starts at the present hand size: with 2 cards held and a count of 5, it adds entries 2 to 4.
    // The count must not exceed the six names.
    for (std::size_t card = Hand(side).size(); card < count; ++card) {
      request.cardsToAdd.push_back(CardId(kLongestNames[card]));
    }
    Await(view.DrawCardHandler(side, request));
  }
  player.Wait(1s);
  UpdateLayout(stage.Root());
}

}  // namespace marma::testing
