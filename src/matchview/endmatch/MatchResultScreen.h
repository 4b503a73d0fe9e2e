#pragma once

#include <string>
#include <vector>

#include "economy/PlayerBannerView.h"
#include "economy/ads/EndMatchMultiplyRewardsButton.h"
#include "economy/records/EndMatchResult.h"
#include "economy/records/PlayerMatchData.h"
#include "foundation/GameServicesManager.h"
#include "matchview/endmatch/RoundsScreen.h"
#include "shell/Screenshot.h"

namespace marma {

MARMA_ENUM(eMatchResult, Win, Lose, Draw);

/// What became of the offer to multiply a match's rewards.
struct EndMatchRewardedAdAnalytics {
  bool adButtonShown = false;
  bool adButtonClicked = false;
  int isWinner = -1;
  int multiplier = -1;

  AnalyticsParameters ConvertToParameters() const;
};

/// The last screen of a match: who won, what it paid, and the way home.
class MatchResultScreen : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(MatchResultScreenBase)
  PART(Node, win)
  PART(Node, lose)
  PART(Node, draw)
  PART(Button, roundsResultButton)
  PART(Button, continueButton)
  PART(Button, rateUsButton)
  PART(Button, shareButton)
  PART(RoundsScreen, roundsScreen)
  /// The local player's, then the opponent's.
  PARTS(Label, scoresText)
  PARTS(PlayerBannerView, mainPlayerAvatars)
  PARTS(PlayerBannerView, opponentPlayerAvatars)
  PART(Label, playerName)
  PART(Label, opponentName)
  PART(Screenshot, screenShotClass)
  PART(Node, coins)
  PART(Node, gems)
  PART(EndMatchMultiplyRewardsButton, endMatchMultiplyRewardsButton)
  /// Covers the rest while the result is not known yet.
  PART(Node, settling)

 public:
  // The values of `isWinner`, which analytics receives as they are.
  static constexpr int kWon = 1;
  static constexpr int kLost = 0;
  static constexpr int kDrawn = -1;

  /// A sound cue.
  static inline Event<eMatchResult> MatchResult;

  void SetAvatars(const PerPlayer<PlayerMatchData>& players, int mainPlayerIndex);
  /// `results` has at least one line.
  void OpenScreen(int mainPlayerIndex, std::vector<MatchTurnResult> results, int isWinner,
                  const EndMatchResult& endMatchResult);
  /// Says that the match is being settled, until it is told that the wait is over. It comes before `OpenScreen`.
  void ShowWaiting(bool isWaiting);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void SetWinner(int isWinner);
  void SetFinalScores(int mainPlayerID, PerPlayer<int> finalScores);
  void AddRewards(const EndMatchResult& result);
  void ShowMultiplyAdButton(int multiplier);
  void OnEndMatchResultsUpdate(const EndMatchResult& multiplied);
  void ShareResult();
  void BackToHome();

  std::vector<MatchTurnResult> _currentMatchResults;
  EndMatchRewardedAdAnalytics _endMatchRewardedAdAnalytics;
  std::string _sharingText;
};

}  // namespace marma
