/*
 * Fills a reward preview with ready-made texts and categories from its caller, and hides it when
 * the close button is clicked.
 */
#include "economy/prototypes/CurrentRewardPanel.h"

namespace marma {

void RewardDetailsUI::InitVisuals(const ScoreType& category, const ScoreType& league) {
  _scoreCategory->Init(category);
  _leagueCategory->Init(league);
}

void CurrentRewardPanel::OpenPanel(const ScoreType& category, const ScoreType& league, const std::string& rank,
                                   const std::string& amount) {
  SetActive(true);
  _rewardDetailsUI->InitVisuals(category, league);
  _playerRank->SetText(rank);
  _rewardAmount->SetText(amount);
}

void CurrentRewardPanel::OnCreated() {
  // The close button only deactivates the panel, so its contents stay until the next OpenPanel.
  _closeButton->Clicked.Subscribe(*this, [this] { SetActive(false); });
}

}  // namespace marma
