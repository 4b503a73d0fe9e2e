#pragma once

#include "platform/core/Json.h"

namespace marma {

MARMA_ENUM(ObjectiveCategoryType, Daily, Weekly, Achievement);
MARMA_ENUM(ObjectiveStatus, InProgress, Claimable, Claimed);

/// A task that the server counts, with the gift for finishing it.
struct Objective {
  int index = 0;
  ObjectiveCategoryType categoryType = ObjectiveCategoryType::Daily;
  ObjectiveStatus status = ObjectiveStatus::InProgress;
  /// What is counted.
  std::string type = {};
  int targetValue = 0;
  int currentValue = 0;
  /// The count must be reached in matches that follow one another.
  bool isConsecutive = false;
  bool isRedeemed = false;
  std::string title = {};
  /// A currency id, which is also the key of its icon.
  std::string giftId = {};
  int giftValue = 0;
  UtcTime lastIncrementDate = {};

  void Fields(JsonFields& field) {
    field("Index", index);
    field("CategoryType", categoryType);
    field("Status", status);
    field("Type", type);
    field("TargetValue", targetValue);
    field("CurrentValue", currentValue);
    field("IsConsecutive", isConsecutive);
    field("IsRedeemed", isRedeemed);
    field("Title", title);
    field("GiftID", giftId);
    field("GiftValue", giftValue);
    field("LastIncrementDate", lastIncrementDate);
  }
};

/// The objectives of the day or week that began at `date`.
struct ObjectiveSet {
  static constexpr std::size_t kObjectivesBulkCount = 3;

  UtcTime date = {};
  std::vector<Objective> objectives = {};

  void Fields(JsonFields& field) {
    field("Date", date);
    field("Objectives", objectives);
  }
};

using DailyObjectives = ObjectiveSet;
using WeeklyObjectives = ObjectiveSet;

struct ObjectiveContainer {
  DailyObjectives dailyObjectives;
  WeeklyObjectives weeklyObjectives;

  void Fields(JsonFields& field) {
    field("Daily_Objectives", dailyObjectives);
    field("Weekly_Objectives", weeklyObjectives);
  }
};

}  // namespace marma
