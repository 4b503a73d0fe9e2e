#pragma once

#include <string>
#include <vector>

#include "foundation/MasterManagerSO.h"
#include "rules/Question.h"

namespace marma {

/// What a match pays of one currency, or adds to one leaderboard.
struct RewardConfig {
  int winBase = 0;
  int drawBase = 0;
  int loseBase = 0;
  int goalsScoredBase = 0;
  int goalsConcededBase = 0;

  void Fields(JsonFields& field);
};

/// Only the server reads this.
struct MatchRewardConfig {
  SerializableDictionary<std::string, RewardConfig> rewardConfigs;

  void Fields(JsonFields& field) { field("RewardConfigs", rewardConfigs); }
};

/// One kind of match, such as the ordinary one or an event. It comes from remote configuration.
struct MatchConfig {
  static constexpr const char* DefaultMatchConfigKey = "Default_Match";

  MatchRewardConfig matchRewardConfig;
  QuestionConfig questionConfig;
  std::vector<std::string> leaderboardIds;

  /// The indices of `count` options: the forced ones first, the rest at random. Too few is a `std::out_of_range`.
  std::vector<int> GetThreeRandomChoices(eChoiceType type, int count) const;

  void Fields(JsonFields& field);
};

}  // namespace marma
