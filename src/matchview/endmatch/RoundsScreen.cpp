/*
 * Builds the table of turns from a row template at the first opening, and afterwards only shows
 * and hides it.
 */
#include "matchview/endmatch/RoundsScreen.h"

#include "platform/scene/Templates.h"

namespace marma {

void RoundInfo::SetRoundInfo(int home, int opponent, int round) {
  _homeScore->SetText(std::to_string(home));
  _opponentScore->SetText(std::to_string(opponent));
  // The label's own text is read back, so this is for one call per row: "Round" becomes "Round 1",
  // and a second call would give "Round 1 2".
  _roundIndex->SetText(fmt::format("{0} {1}", _roundIndex->Text(), round));
}

void RoundsScreen::OnCreated() {
  _closeButton->Clicked.Subscribe(*this, [this] { SetActive(false); });
}

void RoundsScreen::OpenRoundsScreen(int mainPlayerID, std::span<const MatchTurnResult> results) {
  SetActive(true);
  // The exchange sets the flag and yields its old value, false at the first opening only.
  if (std::exchange(_isInstantiated, true)) return;

  const int opponent = OtherPlayer(mainPlayerID);
  for (int round = 1; const MatchTurnResult& turn : results) {
    Instantiate<RoundInfo>(*_roundInfo, _roundsContent)
        ->SetRoundInfo(turn.scores[mainPlayerID], turn.scores[opponent], round++);
  }
  _finalHomeScore->SetText(std::to_string(results.back().scores[mainPlayerID]));
  _finalOpponentScore->SetText(std::to_string(results.back().scores[opponent]));
}

}  // namespace marma
