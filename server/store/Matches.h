#pragma once

#include "server/store/Database.h"

/// The record of the one match that a lobby plays. It outlives the lobby.
namespace marma::server::matches {

enum class Kind { Ticketed, Tutorial, Private };

struct Seat {
  std::string playerId;
  /// The player has started the match and paid what it costs.
  bool entered = false;
  bool rewarded = false;
  bool multiplied = false;
};

struct Match {
  std::string lobbyId;
  Kind kind = Kind::Ticketed;
  /// The reward terms that held when the match began, as JSON.
  std::string terms;
  /// Both players' results as JSON, once the match is settled.
  std::optional<std::string> results = {};
  /// The host, then the guest unless the bot plays.
  std::vector<Seat> seats;

  std::optional<std::size_t> SeatOf(std::string_view playerId) const;
};

std::optional<Match> Find(Transaction& db, std::string_view lobbyId);
void Open(Transaction& db, const Match& match, Time now);
void SaveSeat(Transaction& db, std::string_view lobbyId, const Seat& seat);
void SaveResults(Transaction& db, std::string_view lobbyId, std::string_view results);

int CountRewarded(Transaction& db, std::string_view playerId, Kind kind);

}  // namespace marma::server::matches
