#pragma once

#include "platform/services/EconomyRecords.h"

namespace marma {

/// A player's standing on one leaderboard after a match.
struct LeaderBoardUpdateResponse {
  int score = 0;
  int rank = 0;
  std::string tier = {};
  Json metadata = Json::Object();

  void Fields(JsonFields& field) {
    field("Score", score);
    field("Rank", rank);
    field("Tier", tier);
    field("Metadata", metadata);
  }
};

/// What the settlement of a match gave one player.
struct EndMatchResult {
  Rewards rewards = {};
  std::vector<std::vector<LeaderBoardUpdateResponse>> responsesList = {};
  /// A rewarded ad is offered when this is above 1.
  int adMultiplier = 0;
  /// The index of the player who conceded; -1 when the match was played out.
  int concedeId = -1;

  void Fields(JsonFields& field) {
    field("Rewards", rewards);
    field("ResponsesList", responsesList);
    field("AdMultiplier", adMultiplier);
    field("ConcedeId", concedeId);
  }
};

}  // namespace marma
