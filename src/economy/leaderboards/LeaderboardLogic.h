#pragma once

#include <set>

#include "platform/core/SerializableDictionary.h"
#include "platform/core/Task.h"
#include "platform/services/LeaderboardRecords.h"

namespace marma {

/// What is known of one leaderboard. All of it is empty for a locked one, and so is whatever could not be read.
struct LeaderboardDataContainer {
  std::vector<LeaderboardEntry> entries = {};
  std::optional<LeaderboardEntry> playerEntry = {};
  UtcTime nextReset = {};
};

/// By leaderboard id, in the order asked for.
using LeaderboardDataDict = SerializableDictionary<std::string, LeaderboardDataContainer>;

/// Reads a set of leaderboards in one batch and answers from that. A refusal by the service is logged, never thrown.
class LeaderboardLogic : public Lifetime {
 public:
  LeaderboardLogic(std::vector<std::string> leaderboardIds, int range)
      : _leaderboardIds(std::move(leaderboardIds)), _range(range) {}

  Task<> InitCachedData();
  const std::set<std::string>& LockedIds() const { return _lockedIds; }
  const LeaderboardDataDict& Data() const { return _leaderboardsDataDict; }

  /// Asks again when the cached reset has passed.
  Task<Seconds> GetLeaderBoardRemainingTime(std::string id);
  Task<std::vector<LeaderboardEntry>> GetLeaderBoardsRange(std::string id, int range) const;
  std::optional<LeaderboardEntry> GetPlayerLeaderboardData(const std::string& id) const;

  /// An id's last word is its kind: a global board is open to all, a bucket only to those who have scored in it.
  static Task<bool> CheckLockedLeaderboard(std::string id);

 private:
  Task<LeaderboardDataContainer> AddLeaderboardData(std::string id, int range);

  std::vector<std::string> _leaderboardIds;
  int _range;
  std::set<std::string> _lockedIds;
  LeaderboardDataDict _leaderboardsDataDict;
};

}  // namespace marma
