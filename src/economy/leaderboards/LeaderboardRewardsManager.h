#pragma once

#include <map>
#include <set>

#include "economy/records/TokenDetails.h"
#include "platform/core/Task.h"
#include "platform/scene/Node.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// Has the server settle the player's finished season, and offers the prize of every token that the player holds.
class LeaderboardRewardsManager : public Node {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, coinIcon)

 private:
  struct ArchivedScore {
    std::string versionId;
    int rank;
  };

  void OnEnabled() override { Spawn(CheckSeason()); }

  Task<> CheckSeason();
  Task<> Init();
  Task<> GetPlayerArchivedScores(std::string leaderboardId);
  Task<> GetPlayerCheckedLeaderboards();
  Task<> CheckLeaderboardRewards();
  void EconomyManagerOnInventoryRefreshed();
  void ShowLeaderboardReward(const TokenDetails& token);
  PopupHandle InitRewardPopup(int amount, const TokenDetails& token) const;

  /// The player's place in the latest finished season of each leaderboard.
  std::map<std::string, ArchivedScore> _archivedScores;
  bool _isInitialized = false;
  bool _rewardsChecked = false;
};

}  // namespace marma
