#pragma once

#include "platform/services/LeaderboardRecords.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

struct LeaderboardError : ServiceError {
  using ServiceError::ServiceError;
};

/// Reads the leaderboards; only the server writes scores. Every failure is a `LeaderboardError`.
class LeaderboardsClient {
 public:
  explicit LeaderboardsClient(ServiceConnection& connection) : _connection(connection) {}

  /// First place first; on a bucket leaderboard, within the player's own bucket.
  Task<std::vector<LeaderboardEntry>> GetScores(std::string leaderboardId, int limit, bool includeMetadata = false);
  /// Fails when the player has no score in the running season.
  Task<LeaderboardEntry> GetPlayerScore(std::string leaderboardId, bool includeMetadata = false);
  Task<LeaderboardVersions> GetVersions(std::string leaderboardId);
  /// Fails when the player had no score in that archived season.
  Task<LeaderboardEntry> GetVersionPlayerScore(std::string leaderboardId, std::string versionId);

 private:
  ServiceConnection& _connection;
};

}  // namespace marma
