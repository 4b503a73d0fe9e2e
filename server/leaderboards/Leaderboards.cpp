/*
 * Works out each board's running season from the clock and hands it to the `scores` functions,
 * which read and write the rows. Adding points locks the player's score on each board, reads the
 * old placings, and then writes, opening a bucket where a newcomer needs one. Changes to the
 * boards' counts gather in `tallies` until they are applied, so places are asked for with the
 * tallies at hand. The definitions are checked once, on construction, and the rest relies on that.
 */
#include "server/leaderboards/Leaderboards.h"

#include <fmt/format.h>

#include <algorithm>

namespace marma::server {
namespace {

using namespace std::chrono;

constexpr auto kFile = "leaderboards.json";
/// Seasons are counted from a Saturday, when the week begins in Egypt.
constexpr Time kFirstSeason = sys_days(2000y / January / 1);
constexpr std::size_t kListedVersions = 10;
constexpr int kMaxLimit = 100;

// Goes back to the last whole season since kFirstSeason: with 7 days, a moment 17 days after it
// lies 3 days into the season that began on day 14. It needs a seasonDays of at least 1, or the
// remainder would be taken by zero.
scores::Season Running(const LeaderboardDefinition& board, Time now) {
  return {board.id, now - (now - kFirstSeason) % days(board.seasonDays)};
}

// Such as "20240106" for 6 January 2024. Seasons start at midnight and last whole days, so two
// seasons of one board cannot share an id.
std::string VersionId(Time start) {
  const year_month_day date(floor<days>(start));
  return fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// Walks back from the running season, each start it finds being the one to search before next. The
// list is thus newest first, and ends at ten or when nothing earlier is found.
std::vector<LeaderboardVersion> Archive(Transaction& db, const LeaderboardDefinition& board, Time now) {
  std::vector<LeaderboardVersion> versions;
  for (auto season = Running(board, now); versions.size() < kListedVersions;) {
    const auto start = scores::SeasonBefore(db, season);
    if (!start) break;
    versions.push_back({VersionId(*start), *start, *start + days(board.seasonDays)});
    season.start = *start;
  }
  return versions;
}

Json Reply(const Call& call, std::optional<LeaderboardEntry> entry) {
  if (!entry) throw Refusal(404, "The player has no score there.");
  // Metadata is left out unless the client asks for it with includeMetadata=true.
  if (call.Parameter("includeMetadata") != "true") entry->metadata.reset();
  return Json(*entry);
}

}  // namespace

Leaderboards::Leaderboards(const Content& content) : _boards(content.Read<std::vector<LeaderboardDefinition>>(kFile)) {
  for (const auto& board : _boards) {
    // The count takes in the board itself, so a second board with the same id makes it 2.
    if (board.id.empty() || std::ranges::count(_boards, board.id, &LeaderboardDefinition::id) > 1) {
      throw ContentError(kFile, "the id \"" + board.id + "\" is empty or used twice");
    }
    if (board.seasonDays < 1 || board.bucketSize < 0) {
      throw ContentError(kFile, board.id + " needs a positive seasonDays and a bucketSize of 0 or more");
    }
  }
}

bool Leaderboards::Has(std::string_view boardId) const {
  return std::ranges::count(_boards, boardId, &LeaderboardDefinition::id) > 0;
}

// The reference stays good as long as this object does, since no method changes `_boards` after
// construction.
const LeaderboardDefinition& Leaderboards::Board(std::string_view boardId) const {
  const auto board = std::ranges::find(_boards, boardId, &LeaderboardDefinition::id);
  if (board == _boards.end()) throw Refusal(404, "There is no such leaderboard.");
  return *board;
}

void Leaderboards::Add(Transaction& db, scores::Tallies& tallies, std::string_view playerId,
                       std::span<const Points> points, const Json& metadata, Time now) const {
  std::vector<scores::Season> seasons;
  for (const auto& [boardId, _] : points) {
    seasons.push_back(Running(Board(boardId), now));
    // A player's score moves under a lock of its own, so settling the matches of players already on the board waits
    // for nobody else.
    db.Lock("score", fmt::format("{0}/{1}", boardId, playerId));
  }
  // Read once the score locks are held, or a placing could be out of date by the time it is added
  // to. Index i stands for the same board in `points`, `seasons` and `placings`.
  const auto placings = scores::PlacingsOf(db, seasons, playerId);
  const std::string stored = metadata.IsNull() ? "{}" : metadata.Dump();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& placing = placings[i];
    // A player already placed this season stays in the same bucket; on a board without buckets a
    // newcomer goes into 0.
    int bucket = placing ? placing->bucket : 0;
    // Opening a bucket counts the newest one's players, so it is done under the board's lock, one at a time.
    if (const auto& board = Board(points[i].boardId); !placing && board.bucketSize > 0) {
      db.Lock("board", board.id);
      bucket = scores::OpenBucket(db, seasons[i], board.bucketSize);
    }
    // An empty old score marks the player's first in this season, as opposed to a score of 0.
    scores::Add(db, tallies, seasons[i], bucket, playerId, placing ? std::optional(placing->score) : std::nullopt,
                points[i].points, stored, now);
  }
}

LeaderboardEntry Leaderboards::Add(Transaction& db, std::string_view boardId, std::string_view playerId, int points,
                                   const Json& metadata, Time now) const {
  scores::Tallies tallies;
  const std::array scored{Points{std::string(boardId), points}};
  Add(db, tallies, playerId, scored, metadata, now);
  const std::array board{std::string(boardId)};
  // Asked before the tallies are applied, because Standings counts their moves as made and could
  // otherwise count them twice.
  LeaderboardEntry entry = Standings(db, board, playerId, tallies, now).front();
  tallies.Apply(db);
  return entry;
}

std::vector<LeaderboardEntry> Leaderboards::Standings(Transaction& db, std::span<const std::string> boardIds,
                                                      std::string_view playerId, const scores::Tallies& tallies,
                                                      Time now) const {
  std::vector<scores::Season> seasons;
  for (const std::string& boardId : boardIds) seasons.push_back(Running(Board(boardId), now));
  std::vector<LeaderboardEntry> standings;
  // `value()` throws if the player has no score on one of the boards, so callers must add the
  // score first.
  for (auto& entry : scores::EntriesOf(db, seasons, playerId, tallies)) standings.push_back(std::move(entry).value());
  return standings;
}

std::optional<std::string> Leaderboards::LatestArchived(Transaction& db, std::string_view boardId, Time now) const {
  const auto start = scores::SeasonBefore(db, Running(Board(boardId), now));
  if (!start) return std::nullopt;
  return VersionId(*start);
}

std::optional<LeaderboardEntry> Leaderboards::ArchivedEntry(Transaction& db, std::string_view boardId,
                                                            std::string_view versionId, std::string_view playerId,
                                                            Time now) const {
  const auto archive = Archive(db, Board(boardId), now);
  // The id is looked up among the listed versions, not parsed, so a malformed one, or one older
  // than the ten listed, gives no entry.
  const auto version = std::ranges::find(archive, versionId, &LeaderboardVersion::id);
  if (version == archive.end()) return std::nullopt;
  return scores::EntryOf(db, {boardId, version->start}, playerId);
}

// The handlers hold `this`, so this object must outlive their use by `api`.
void Leaderboards::AddRoutes(Api& api) const {
  api.Get("/v1/leaderboards/{boardId}/scores", [this](Call& call) {
    const auto& board = Board(call.Path("boardId"));
    const auto season = Running(board, call.now);
    const int limit = call.Number("limit", 1, kMaxLimit).value_or(10);
    // A player who is in no bucket yet has nobody to be compared with.
    const auto bucket = board.bucketSize > 0 ? scores::BucketOf(call.db, season, call.playerId) : 0;
    Json results = Json::Array();
    // Tests whether there is a bucket, not its number: a board without buckets holds 0 here and is
    // still listed. A player without one gets an empty list, not a 404.
    if (bucket) {
      for (const auto& entry : scores::Top(call.db, season, *bucket, limit)) results.Push(Reply(call, entry));
    }
    return Json::Object({{"results", results}});
  });
  api.Get("/v1/leaderboards/{boardId}/scores/me", [this](Call& call) {
    return Reply(call, scores::EntryOf(call.db, Running(Board(call.Path("boardId")), call.now), call.playerId));
  });
  api.Get("/v1/leaderboards/{boardId}/versions", [this](Call& call) {
    const auto& board = Board(call.Path("boardId"));
    const Time nextReset = Running(board, call.now).start + days(board.seasonDays);
    return Json(LeaderboardVersions{Archive(call.db, board, call.now), nextReset});
  });
  api.Get("/v1/leaderboards/{boardId}/versions/{versionId}/scores/me", [this](Call& call) {
    // A version that is not listed and a player with no score in it both end in the same 404.
    return Reply(call, ArchivedEntry(call.db, call.Path("boardId"), call.Path("versionId"), call.playerId, call.now));
  });
}

}  // namespace marma::server
