#pragma once

#include <map>

#include "platform/core/Json.h"

namespace marma {

/// A season's prize: an item that its reward purchase turns into coins.
struct TokenDetails {
  /// The id of the token's item definition.
  std::string tokenId;
  std::string leaderboardId;
  std::string leaderboardVersion;
  UtcTime dateTime = {};
  /// 0 is first place.
  int rank = 0;
  int score = 0;

  /// The token that a rank wins, "LEADERBOARD_TOKEN_TOP10_WINS_BUCKET"; none below the top ten.
  static std::optional<std::string> IdFor(std::string_view leaderboardId, int rank);
  static std::string RewardPurchaseId(const std::string& tokenId) { return tokenId + "_REWARDS"; }

  void Fields(JsonFields& field) {
    field("tokenId", tokenId);
    field("leaderboardId", leaderboardId);
    field("leaderboardVersion", leaderboardVersion);
    field("dateTime", dateTime);
    field("rank", rank);
    field("score", score);
  }
};

/// A player's prizes on one leaderboard.
struct LeaderboardRewardDetails {
  static constexpr std::size_t kMaxSize = 10;

  std::string lastCheckedVersion;
  /// The latest tokens, oldest first.
  std::vector<TokenDetails> tokenHistory;

  void AddToken(TokenDetails token);

  void Fields(JsonFields& field) {
    field("lastCheckVersion", lastCheckedVersion);
    field("tokenHistory", tokenHistory);
  }
};

/// By leaderboard id. The server keeps it in cloud storage under `kRewardHistoryKey`.
using LeaderboardRewardsHistory = std::map<std::string, LeaderboardRewardDetails>;
inline constexpr const char* kRewardHistoryKey = "LeaderboardRewardsHistory";
/// The one leaderboard whose seasons have prizes.
inline constexpr const char* kRewardedLeaderboard = "wins_bucket";

}  // namespace marma
