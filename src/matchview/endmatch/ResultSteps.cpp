/*
 * Ends the match on the view's side: clears the field, plays the big moments if somebody won, and
 * hands the outcome to the result screen.
 */
#include "matchview/MatchWorldView.h"

// The view's last step.
namespace marma {

Task<> MatchWorldView::ShowMatchResultsHandler(EndMatchResult result, std::vector<MatchTurnResult> turns) {
  co_await ClearFieldHandler();
  // OpenScreen needs a last line, and so does the winner's lookup below.
  if (turns.empty()) turns.emplace_back();

  const int winner = turns.back().GetWinnerIndex();
  int outcome = MatchResultScreen::kDrawn;
  if (winner != kNone) {
    co_await WorldRefs().Moments().CheckAndPlayBigMoments(turns, winner, IsMainPlayer(winner));
    outcome = IsMainPlayer(winner) ? MatchResultScreen::kWon : MatchResultScreen::kLost;
  }
  WorldRefs().MatchResultScreen().OpenScreen(_mainPlayerId, std::move(turns), outcome, result);
}

void MatchWorldView::ShowSettlementWait(bool isWaiting) {
  _isSettling = isWaiting;
  if (!isWaiting) return WorldRefs().MatchResultScreen().ShowWaiting(false);
  AddTask([this]() -> Task<> {
    // The wait may be over by the time this task runs, so the flag is read again here.
    if (_isSettling) WorldRefs().MatchResultScreen().ShowWaiting(true);
    return NextFrame();
  });
}

}  // namespace marma
