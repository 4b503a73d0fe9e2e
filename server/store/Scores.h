#pragma once

#include "platform/services/LeaderboardRecords.h"
#include "server/store/Database.h"

/// Leaderboard scores. Higher is better, and of two equal scores the one reached first. Whoever adds to a board holds
/// `db.Lock("board", id)`.
namespace marma::server::scores {

/// One season of one leaderboard, named by its start.
struct Season {
  std::string_view board;
  Time start;
};

/// The group within which a player is ranked; none for a player without a score.
std::optional<int> BucketOf(Transaction& db, Season season, std::string_view playerId);
/// The newest bucket while it has room, else the next.
int OpenBucket(Transaction& db, Season season, int bucketSize);

void Add(Transaction& db, Season season, int bucket, std::string_view playerId, int points, std::string_view metadata,
         Time now);

std::vector<LeaderboardEntry> Top(Transaction& db, Season season, int bucket, int limit);
std::optional<LeaderboardEntry> EntryOf(Transaction& db, Season season, std::string_view playerId);

/// The start of the latest earlier season in which anybody scored.
std::optional<Time> SeasonBefore(Transaction& db, Season season);

}  // namespace marma::server::scores
