#pragma once

#include "platform/core/Json.h"
#include "platform/core/Paths.h"

namespace marma {

struct DailyRewardDefinition {
  /// A currency id or an item id.
  std::string rewardId;
  int amount = 0;

  void Fields(JsonFields& field) {
    field("rewardId", rewardId);
    field("amount", amount);
  }
};

/// One day of the calendar.
struct DailyReward {
  std::vector<DailyRewardDefinition> currencies;
  std::vector<DailyRewardDefinition> items;
  Picture spriteAddress;

  void Fields(JsonFields& field) {
    field("currencies", currencies);
    field("items", items);
    field("spriteAddress", spriteAddress);
  }
};

/// The wait between two claims. A streak lapses after twice as long.
struct ResetAfterTime {
  int seconds = 0;
  int minutes = 0;
  int hours = 0;

  std::chrono::seconds ConvertResetAfterTimeToTimeSpan() const {
    return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
  }

  void Fields(JsonFields& field) {
    field("seconds", seconds);
    field("minutes", minutes);
    field("hours", hours);
  }
};

struct DailyRewardsConfig {
  int totalDays = 0;
  std::vector<DailyReward> dailyRewards;
  std::string version;
  ResetAfterTime resetAfterTime;

  void Fields(JsonFields& field) {
    field("totalDays", totalDays);
    field("dailyRewards", dailyRewards);
    field("version", version);
    field("resetAfterTime", resetAfterTime);
  }
};

/// Where a player stands in the calendar.
struct DailyRewardStatus {
  /// Also the position of the next day to claim.
  int daysClaimed = 0;
  UtcTime lastTimeClaimed = {};
  DailyRewardsConfig dailyRewardsConfig = {};

  UtcTime NextRewardTime() const { return lastTimeClaimed + Period(); }
  UtcTime StreakDeadline() const { return lastTimeClaimed + 2 * Period(); }
  std::chrono::seconds Period() const { return dailyRewardsConfig.resetAfterTime.ConvertResetAfterTimeToTimeSpan(); }

  void Fields(JsonFields& field) {
    field("daysClaimed", daysClaimed);
    field("lastTimeClaimed", lastTimeClaimed);
    field("playerDailyRewards", dailyRewardsConfig);
  }
};

struct ClaimDailyRewardStatus {
  bool success = false;
  DailyRewardStatus dailyRewardStatus;

  void Fields(JsonFields& field) {
    field("success", success);
    field("dailyRewardStatus", dailyRewardStatus);
  }
};

}  // namespace marma
