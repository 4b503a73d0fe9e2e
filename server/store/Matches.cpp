/*
 * Stores a match as one row plus a row for each seat, and reads both back together. `Open` creates
 * them, after which the saving functions only queue updates with `Later`, to be sent with a
 * following statement or the commit.
 */
#include "server/store/Matches.h"

#include <algorithm>

namespace marma::server::matches {

// Answers the position in `seats`, which `Find` fills in the order of the stored seat numbers.
std::optional<std::size_t> Match::SeatOf(std::string_view playerId) const {
  const auto seat = std::ranges::find(seats, playerId, &Seat::playerId);
  if (seat == seats.end()) return std::nullopt;
  return static_cast<std::size_t>(seat - seats.begin());
}

std::optional<Match> Find(Transaction& db, std::string_view lobbyId) {
  // The match and its seats in one read: a row for each seat, or one without a seat.
  auto rows = db.All<Kind, std::string, std::optional<std::string>, std::optional<std::string>, bool, bool, bool>(
      R"(SELECT kind, terms, results, player_id, COALESCE(entered, 0), COALESCE(rewarded, 0), COALESCE(multiplied, 0)
         FROM matches LEFT JOIN match_seats USING (lobby_id) WHERE lobby_id = ? ORDER BY seat)",
      lobbyId);
  if (rows.empty()) return std::nullopt;

  auto& [kind, terms, results, firstSeat, entered, rewarded, multiplied] = rows.front();
  // Each row repeats the match's own columns, so the first is enough. Only `terms` and `results`
  // are moved out of it; its player is still needed below.
  Match match{std::string(lobbyId), kind, std::move(terms), std::move(results), {}};
  for (auto& row : rows) {
    // A match without seats yields a single row whose player is NULL. The COALESCEs in the query
    // let that row's flags be read as plain bools.
    if (auto& playerId = std::get<3>(row)) {
      match.seats.push_back({std::move(*playerId), std::get<4>(row), std::get<5>(row), std::get<6>(row)});
    }
  }
  return match;
}

void Open(Transaction& db, const Match& match, Time now) {
  db.Execute("INSERT INTO matches (lobby_id, kind, terms, started_at) VALUES (?, ?, ?, ?)", match.lobbyId, match.kind,
             match.terms, now);
  for (std::size_t index = 0; index < match.seats.size(); ++index) {
    // The position in the vector becomes the stored seat number, so the order given here is the
    // one that `Find` restores.
    db.Execute("INSERT INTO match_seats (lobby_id, player_id, seat) VALUES (?, ?, ?)", match.lobbyId,
               match.seats[index].playerId, index);
  }
}

void SaveSeat(Transaction& db, std::string_view lobbyId, const Seat& seat) {
  db.Later("UPDATE match_seats SET entered = ?, rewarded = ?, multiplied = ? WHERE lobby_id = ? AND player_id = ?",
           seat.entered, seat.rewarded, seat.multiplied, lobbyId, seat.playerId);
}

void SaveResults(Transaction& db, std::string_view lobbyId, std::string_view results) {
  db.Later("UPDATE matches SET results = ? WHERE lobby_id = ?", results, lobbyId);
}

int CountRewarded(Transaction& db, std::string_view playerId, Kind kind) {
  // COUNT yields a row even when nothing matches, so the optional always holds a value.
  return *db.One<int>(R"(SELECT COUNT(*) FROM match_seats JOIN matches USING (lobby_id)
                         WHERE player_id = ? AND rewarded = 1 AND kind = ?)",
                      playerId, kind);
}

}  // namespace marma::server::matches
