#pragma once

#include "platform/services/LeaderboardRecords.h"
#include "server/api/Api.h"
#include "server/api/Content.h"
#include "server/store/Scores.h"

namespace marma::server {

/// One entry of `leaderboards.json`.
struct LeaderboardDefinition {
  std::string id;
  int seasonDays = 0;
  /// Players are ranked in groups of this many, in the order of their first score; 0 ranks everyone together.
  int bucketSize = 0;

  void Fields(JsonFields& field) {
    field("id", id);
    field("seasonDays", seasonDays);
    field("bucketSize", bucketSize);
  }
};

/// The leaderboards and their seasons. A score is filed under the season in which it was made, so a board resets, and
/// its season becomes an archive, by the clock alone: no job has to run, on any of the servers.
class Leaderboards {
 public:
  explicit Leaderboards(const Content& content);

  bool Has(std::string_view boardId) const;

  /// Points a player wins on one board.
  struct Points {
    std::string boardId;
    int points = 0;
  };
  /// Adds to the player's scores in the running seasons. Their moves on the boards' counts wait in `tallies`.
  void Add(Transaction& db, scores::Tallies& tallies, std::string_view playerId, std::span<const Points> points,
           const Json& metadata, Time now) const;
  /// The same on one board, answering the player's new place there.
  LeaderboardEntry Add(Transaction& db, std::string_view boardId, std::string_view playerId, int points,
                       const Json& metadata, Time now) const;
  /// The player's places in the running seasons of those boards, on each of which they have a score, counting the
  /// moves that wait in `tallies` as made.
  std::vector<LeaderboardEntry> Standings(Transaction& db, std::span<const std::string> boardIds,
                                          std::string_view playerId, const scores::Tallies& tallies, Time now) const;

  /// The id of the latest finished season in which anybody scored.
  std::optional<std::string> LatestArchived(Transaction& db, std::string_view boardId, Time now) const;
  std::optional<LeaderboardEntry> ArchivedEntry(Transaction& db, std::string_view boardId, std::string_view versionId,
                                                std::string_view playerId, Time now) const;

  /// What clients may do, which is only to read.
  void AddRoutes(Api& api) const;

 private:
  const LeaderboardDefinition& Board(std::string_view boardId) const;

  std::vector<LeaderboardDefinition> _boards;
};

}  // namespace marma::server
