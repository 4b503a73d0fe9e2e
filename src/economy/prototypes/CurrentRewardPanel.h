#pragma once

#include "economy/leaderboards/RewardPanels.h"

namespace marma {

/// What is counted, beside the league that it is counted in.
class RewardDetailsUI : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(CategoryDetails, scoreCategory)
  PART(CategoryDetails, leagueCategory)

 public:
  void InitVisuals(const ScoreType& category, const ScoreType& league);
};

/// The reward preview that came before `MainActiveRewardPanel`. It shows whatever it is told.
class CurrentRewardPanel : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CurrentRewardPanelBase)
  PART(RewardDetailsUI, rewardDetailsUI)
  PART(Label, playerRank)
  PART(Label, rewardAmount)
  PART(Button, closeButton)

 public:
  void OpenPanel(const ScoreType& category, const ScoreType& league, const std::string& rank,
                 const std::string& amount);

 private:
  void OnCreated() override;
};

}  // namespace marma
