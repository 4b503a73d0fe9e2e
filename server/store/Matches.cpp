#include "server/store/Matches.h"

#include <algorithm>

namespace marma::server::matches {

std::optional<std::size_t> Match::SeatOf(std::string_view playerId) const {
  const auto seat = std::ranges::find(seats, playerId, &Seat::playerId);
  if (seat == seats.end()) return std::nullopt;
  return static_cast<std::size_t>(seat - seats.begin());
}

std::optional<Match> Find(Transaction& db, std::string_view lobbyId) {
  auto row = db.One<Kind, std::string, std::optional<std::string>>(
      "SELECT kind, terms, results FROM matches WHERE lobby_id = ?", lobbyId);
  if (!row) return std::nullopt;

  auto& [kind, terms, results] = *row;
  Match match{std::string(lobbyId), kind, std::move(terms), std::move(results), {}};
  for (auto& seat : db.All<std::string, bool, bool, bool>(
           "SELECT player_id, entered, rewarded, multiplied FROM match_seats WHERE lobby_id = ? ORDER BY seat",
           lobbyId)) {
    match.seats.push_back(std::make_from_tuple<Seat>(std::move(seat)));
  }
  return match;
}

void Open(Transaction& db, const Match& match, Time now) {
  db.Execute("INSERT INTO matches (lobby_id, kind, terms, started_at) VALUES (?, ?, ?, ?)", match.lobbyId, match.kind,
             match.terms, now);
  for (std::size_t index = 0; index < match.seats.size(); ++index) {
    db.Execute("INSERT INTO match_seats (lobby_id, player_id, seat) VALUES (?, ?, ?)", match.lobbyId,
               match.seats[index].playerId, index);
  }
}

void SaveSeat(Transaction& db, std::string_view lobbyId, const Seat& seat) {
  db.Execute("UPDATE match_seats SET entered = ?, rewarded = ?, multiplied = ? WHERE lobby_id = ? AND player_id = ?",
             seat.entered, seat.rewarded, seat.multiplied, lobbyId, seat.playerId);
}

void SaveResults(Transaction& db, std::string_view lobbyId, std::string_view results) {
  db.Execute("UPDATE matches SET results = ? WHERE lobby_id = ?", results, lobbyId);
}

int CountRewarded(Transaction& db, std::string_view playerId, Kind kind) {
  return *db.One<int>(R"(SELECT COUNT(*) FROM match_seats JOIN matches USING (lobby_id)
                         WHERE player_id = ? AND rewarded = 1 AND kind = ?)",
                      playerId, kind);
}

}  // namespace marma::server::matches
