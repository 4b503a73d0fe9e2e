#pragma once

#include "economy/leaderboards/LeaderboardDataSo.h"
#include "economy/leaderboards/LeaderboardLogic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// Gives the pictures below `imagesParent` one sprite each, and hides those left over.
void PlaceHeaderSprites(Node& imagesParent, const std::vector<PivotedSprite>& sprites);

/// A leaderboard's picture and name.
class CategoryDetails : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CategoryDetailsBase)
  PART(PictureView, categoryImage)
  PART(Label, categoryText)

 public:
  void Init(const ScoreType& scoreType);
};

/// Shows what the player would win if the season ended now.
class ILeaderboardActiveRewardShower {
 public:
  virtual ~ILeaderboardActiveRewardShower() = default;

  virtual Task<> Open() = 0;
  virtual Task<> Close() = 0;
  virtual void Init(const LeaderboardDataDict& leaderboards, const CurrentRewardPanelVisuals& visuals) = 0;
  virtual bool HaveReward() const = 0;
};

/// Previews the prize of the first leaderboard on which the player is in line for one.
class MainActiveRewardPanel : public Node, public ILeaderboardActiveRewardShower {
  Q_OBJECT
  QML_NAMED_ELEMENT(MainActiveRewardPanelBase)
  PART(Label, playerRank)
  PART(Label, rewardAmount)
  PART(CategoryDetails, leagueDetails)
  PART(Button, closeButton)
  PART(Label, headerText)
  PART(Node, imagesParent)
  PART(PictureView, panelImage)

 public:
  Task<> Open() override;
  Task<> Close() override;
  void Init(const LeaderboardDataDict& leaderboards, const CurrentRewardPanelVisuals& visuals) override;
  bool HaveReward() const override { return _haveReward; }

 private:
  void OnCreated() override;
  void InitVisuals(const CurrentRewardPanelVisuals& visuals);

  bool _haveReward = false;
};

}  // namespace marma
