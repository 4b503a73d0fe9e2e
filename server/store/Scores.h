#pragma once

#include "platform/services/LeaderboardRecords.h"
#include "server/store/Database.h"

#include <map>
#include <tuple>

/// Leaderboard scores. Higher is better, and of two equal scores the one reached first. Whoever opens a bucket holds
/// `db.Lock("board", id)`, and whoever adds to a player's score holds that score's lock from before reading it (see
/// `Leaderboards::Add`), so that the score it moves the player from is still theirs.
namespace marma::server::scores {

/// One season of one leaderboard, named by its start.
struct Season {
  std::string_view board;
  Time start;
};

/// Where a player stands so far: the group within which they are ranked, and their score.
struct Placing {
  int bucket = 0;
  std::int64_t score = 0;
};
/// Where the player stands on each of those boards, in one read; none where they have no score.
std::vector<std::optional<Placing>> PlacingsOf(Transaction& db, std::span<const Season> seasons,
                                               std::string_view playerId);
std::optional<int> BucketOf(Transaction& db, Season season, std::string_view playerId);
/// The newest bucket while it has room, else the next.
int OpenBucket(Transaction& db, Season season, int bucketSize);

/// The changes that added scores make to the boards' counts of players by score. A count is a row that players who
/// settle at once share, so the changes wait to be made together, as late in the transaction as they can, and in one
/// order: each row is held for as short a time as can be, and two transactions never wait for each other in a ring.
class Tallies {
 public:
  /// A player's score moved from `from`, or from nowhere, to `to`; each of their scores is counted in row `shard`.
  void Move(Season season, int bucket, int shard, std::optional<std::int64_t> from, std::int64_t to);
  /// Sends the changes, to be made before the transaction's next statement.
  void Apply(Transaction& db);
  /// How many more players the changes not yet applied put at that score or above.
  int Ahead(Season season, int bucket, std::int64_t score) const;

 private:
  /// Board, season, bucket, score and the row of that score.
  using Row = std::tuple<std::string, Time, int, std::int64_t, int>;
  std::map<Row, int> _changes;
};

/// Adds to the score of a player who had `before`, or none, in that bucket, moving them in `tallies`.
void Add(Transaction& db, Tallies& tallies, Season season, int bucket, std::string_view playerId,
         std::optional<std::int64_t> before, int points, std::string_view metadata, Time now);

std::vector<LeaderboardEntry> Top(Transaction& db, Season season, int bucket, int limit);
std::optional<LeaderboardEntry> EntryOf(Transaction& db, Season season, std::string_view playerId);
/// The player's entry on each of those boards, in one read, counting the moves in `pending` as made.
std::vector<std::optional<LeaderboardEntry>> EntriesOf(Transaction& db, std::span<const Season> seasons,
                                                       std::string_view playerId, const Tallies& pending = {});

/// The start of the latest earlier season in which anybody scored.
std::optional<Time> SeasonBefore(Transaction& db, Season season);

}  // namespace marma::server::scores
