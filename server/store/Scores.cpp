#include "server/store/Scores.h"

namespace marma::server::scores {
namespace {

/// Where transactions write at once, each score's count of players is spread over this many rows, each player always
/// in the same one, so that players who settle at once, often from and to the same scores, seldom wait for each
/// other's row. A rank sums them all.
constexpr std::uint32_t kTallyShards = 16;

int ShardOf(const Transaction& db, std::string_view playerId) {
  // Nobody waits on SQLite, and there a score's one row is summed and written back faster than sixteen. Counts that
  // an earlier version spread there still add up, a rank summing every row.
  if (db.WritesAlone()) return 0;
  std::uint32_t hash = 2166136261u;  // FNV-1a: the same on every server that shares the database.
  for (const char c : playerId) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash % kTallyShards);
}

/// `select`, whose rows are the player's on one board, for each of those boards, in one statement; and its
/// parameters. Each part finds its row through the key, as the same statement for one board would.
std::pair<std::string, std::vector<sql::Parameter>> OnBoards(std::string_view select, std::span<const Season> seasons,
                                                             std::string_view playerId) {
  std::string statement;
  std::vector<sql::Parameter> parameters;
  for (const Season& season : seasons) {
    if (!statement.empty()) statement += " UNION ALL ";
    statement += select;
    statement += " WHERE board = ? AND season = ? AND player_id = ?";
    parameters.insert(parameters.end(),
                      {sql::ToParameter(season.board), sql::ToParameter(season.start), sql::ToParameter(playerId)});
  }
  return {std::move(statement), std::move(parameters)};
}

/// The rows' values in the order of the seasons, each row led by its board and season; none where no row is.
template <class Row, class Value>
auto Aligned(std::span<const Season> seasons, const std::vector<Row>& rows, Value value) {
  std::vector<std::optional<std::invoke_result_t<Value, const Row&>>> values;
  for (const Season& season : seasons) {
    const auto row = std::ranges::find_if(
        rows, [&](const Row& row) { return std::get<0>(row) == season.board && std::get<1>(row) == season.start; });
    values.push_back(row == rows.end() ? std::nullopt : std::optional(value(*row)));
  }
  return values;
}

}  // namespace

std::vector<std::optional<Placing>> PlacingsOf(Transaction& db, std::span<const Season> seasons,
                                               std::string_view playerId) {
  if (seasons.empty()) return {};
  const auto [statement, parameters] = OnBoards("SELECT board, season, bucket, score FROM scores", seasons, playerId);
  const auto rows = db.AllOf<std::string, Time, int, std::int64_t>(statement, parameters);
  return Aligned(seasons, rows, [](const auto& row) { return Placing{std::get<2>(row), std::get<3>(row)}; });
}

std::optional<int> BucketOf(Transaction& db, Season season, std::string_view playerId) {
  const auto placing = PlacingsOf(db, std::span(&season, 1), playerId).front();
  return placing ? std::optional(placing->bucket) : std::nullopt;
}

int OpenBucket(Transaction& db, Season season, int bucketSize) {
  const int newest =
      db.One<int>("SELECT bucket FROM scores WHERE board = ? AND season = ? ORDER BY bucket DESC LIMIT 1", season.board,
                  season.start)
          .value_or(0);
  const auto size = db.One<int>("SELECT COUNT(*) FROM scores WHERE board = ? AND season = ? AND bucket = ?",
                                season.board, season.start, newest);
  return size < bucketSize ? newest : newest + 1;
}

// A rank is a sum over the counts of players by score, and not a count of players.
void Tallies::Move(Season season, int bucket, int shard, std::optional<std::int64_t> from, std::int64_t to) {
  if (from) _changes[{std::string(season.board), season.start, bucket, *from, shard}] -= 1;
  _changes[{std::string(season.board), season.start, bucket, to, shard}] += 1;
}

void Tallies::Apply(Transaction& db) {
  for (const auto& [row, change] : std::exchange(_changes, {})) {
    if (change == 0) continue;
    const auto& [board, season, bucket, score, shard] = row;
    db.Later(
        "INSERT INTO score_tallies (board, season, bucket, score, shard, players) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (board, season, bucket, score, shard) DO UPDATE SET "
        "players = score_tallies.players + excluded.players",
        board, season, bucket, score, shard, change);
  }
}

int Tallies::Ahead(Season season, int bucket, std::int64_t score) const {
  int ahead = 0;
  for (const auto& [row, change] : _changes) {
    const auto& [board, start, rowBucket, rowScore, shard] = row;
    if (board == season.board && start == season.start && rowBucket == bucket && rowScore >= score) ahead += change;
  }
  return ahead;
}

void Add(Transaction& db, Tallies& tallies, Season season, int bucket, std::string_view playerId,
         std::optional<std::int64_t> before, int points, std::string_view metadata, Time now) {
  db.Later(R"(
      INSERT INTO scores (board, season, player_id, bucket, score, reached_at, metadata) VALUES (?, ?, ?, ?, ?, ?, ?)
      ON CONFLICT (board, season, player_id) DO UPDATE SET
        score = scores.score + excluded.score,
        reached_at = CASE WHEN excluded.score = 0 THEN scores.reached_at ELSE excluded.reached_at END,
        metadata = excluded.metadata)",
           season.board, season.start, playerId, bucket, points, now, metadata);
  tallies.Move(season, bucket, ShardOf(db, playerId), before, before.value_or(0) + points);
}

// Reads the first rows of the index `scores_in_order`, however many players there are.
std::vector<LeaderboardEntry> Top(Transaction& db, Season season, int bucket, int limit) {
  const auto rows = db.All<std::string, std::string, double, std::string>(R"(
      SELECT player_id, (SELECT COALESCE(name, '') FROM players WHERE id = player_id), score, metadata
      FROM scores WHERE board = ? AND season = ? AND bucket = ?
      ORDER BY score DESC, reached_at, player_id LIMIT ?)",
                                                                          season.board, season.start, bucket, limit);
  std::vector<LeaderboardEntry> entries;
  for (const auto& [playerId, name, score, metadata] : rows) {
    entries.push_back({playerId, name, static_cast<int>(entries.size()), score, metadata});
  }
  return entries;
}

std::optional<LeaderboardEntry> EntryOf(Transaction& db, Season season, std::string_view playerId) {
  return EntriesOf(db, std::span(&season, 1), playerId).front();
}

// Ahead is everyone with this score or more, but for the player and those who reached it later.
std::vector<std::optional<LeaderboardEntry>> EntriesOf(Transaction& db, std::span<const Season> seasons,
                                                       std::string_view playerId, const Tallies& pending) {
  if (seasons.empty()) return {};
  const auto [statement, parameters] = OnBoards(R"(
      SELECT board, season, bucket, COALESCE(name, ''),
        (SELECT COALESCE(SUM(players), 0) FROM score_tallies AS tally
         WHERE tally.board = own.board AND tally.season = own.season AND tally.bucket = own.bucket
           AND tally.score >= own.score) -
        (SELECT COUNT(*) FROM scores AS other
         WHERE other.board = own.board AND other.season = own.season AND other.bucket = own.bucket
           AND other.score = own.score AND (other.reached_at, other.player_id) >= (own.reached_at, own.player_id)),
        score, metadata
      FROM scores AS own JOIN players ON id = player_id)",
                                                seasons, playerId);
  const auto rows =
      db.AllOf<std::string, Time, int, std::string, int, std::int64_t, std::string>(statement, parameters);
  return Aligned(seasons, rows, [&](const auto& row) {
    const auto& [board, season, bucket, name, rank, score, metadata] = row;
    const int ahead = pending.Ahead({board, season}, bucket, score);
    return LeaderboardEntry{std::string(playerId), name, rank + ahead, static_cast<double>(score), metadata};
  });
}

std::optional<Time> SeasonBefore(Transaction& db, Season season) {
  return db.One<Time>("SELECT season FROM scores WHERE board = ? AND season < ? ORDER BY season DESC LIMIT 1",
                      season.board, season.start);
}

}  // namespace marma::server::scores
