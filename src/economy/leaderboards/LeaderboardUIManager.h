/*
 * Declares the screen that ties tabs, timer, entries and reward panel to one LeaderboardLogic.
 */
#pragma once

#include "economy/leaderboards/LeaderboardControls.h"
#include "economy/leaderboards/LeaderboardEntryViews.h"
#include "economy/leaderboards/RewardPanels.h"
#include "shell/navigation/UIContainers.h"
#include "shell/navigation/UINavigationButton.h"

namespace marma {

/// The leaderboard screen. A `LeaderboardOpener` gives it its leaderboards and its look.
class LeaderboardUIManager : public UIPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(LeaderboardUIManagerBase)
  PART(LeaderboardTabsController, leaderboardTabsController)
  PART(LeaderboardTimer, leaderboardTimer)
  PART(LeaderboardEntriesViewController, leaderboardEntriesViewController)
  PART(LeaderboardVisualsController, visualsController)
  PART(UINavigationButton, infoButton)
  PART(Button, rewardsButton)
  PART(PictureView, rewardButtonGlow)

 public:
  Task<> Open(NavigationArgs args) override;

 private:
  void OnCreated() override;
  // Forgetting the tab lets the next opening load its first leaderboard even if that was the last
  // one shown.
  void OnDisabled() override { _currentLeaderboardId.reset(); }

  Task<> OnTabsChanged(std::string leaderboardId);

  // Found among the child nodes in OnCreated, not owned.
  ILeaderboardActiveRewardShower* _rewardPanel = nullptr;
  std::optional<std::string> _currentLeaderboardId;
  // Empty until Open has accepted its arguments; OnTabsChanged relies on it being set.
  std::optional<LeaderboardLogic> _leaderboardLogic;
};

}  // namespace marma
