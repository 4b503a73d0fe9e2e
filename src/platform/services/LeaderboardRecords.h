#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace marma {

struct LeaderboardEntry {
  std::string playerId;
  /// name#digits; empty for a player who has chosen none.
  std::string playerName;
  /// 0 is first place.
  int rank = 0;
  double score = 0;
  /// The text of a JSON object.
  std::optional<std::string> metadata;

  void Fields(JsonFields& field) {
    field("playerId", playerId);
    field("playerName", playerName);
    field("rank", rank);
    field("score", score);
    field("metadata", metadata);
  }
};

/// One finished season of a leaderboard.
struct LeaderboardVersion {
  std::string id;
  UtcTime start;
  UtcTime end;

  void Fields(JsonFields& field) {
    field("id", id);
    field("start", start);
    field("end", end);
  }
};

struct LeaderboardVersions {
  /// The archived seasons, latest first.
  std::vector<LeaderboardVersion> results;
  UtcTime nextReset;

  void Fields(JsonFields& field) {
    field("results", results);
    field("nextReset", nextReset);
  }
};

}  // namespace marma
