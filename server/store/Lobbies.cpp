/*
 * Stores lobbies and their players, and judges who is still there by comparing timestamps with the
 * caller's `now`. An expired row is therefore hidden from `Find` and `Open` before anything
 * deletes it. Changes to a lobby or its players raise the lobby's version, whereas heartbeats and
 * visits move only their timestamps.
 */
#include "server/store/Lobbies.h"

namespace marma::server::lobbies {
namespace {

/// A host that has missed two heartbeats has probably gone; nobody is sent to wait for it.
constexpr auto kFreshHeartbeat = 13s;
/// Members ask for changes twice a second; writing each visit down would cost a disk flush.
constexpr auto kSeenPrecision = 2s;

// Copied into a column of its own beside the JSON, so that `Open` can filter on it in SQL. A lobby
// without the value stores NULL, which no `s1 = ?` matches.
std::optional<std::string> S1(const Lobby& lobby) {
  for (const auto& [key, value] : lobby.data) {
    if (value.index == LobbyIndex::S1) return value.value;
  }
  return std::nullopt;
}

void NoteChange(Transaction& db, std::string_view id) {
  db.Execute("UPDATE lobbies SET version = version + 1 WHERE id = ?", id);
}

}  // namespace

std::optional<Lobby> Find(Transaction& db, std::string_view id, Time now) {
  const auto row = db.One<std::string, std::string, std::string, int, bool, bool, int, std::string>(
      "SELECT code, name, host_id, max_players, is_private, is_locked, version, data FROM lobbies "
      "WHERE id = ? AND heartbeat_at > ?",
      id, now - kExpiry);
  if (!row) return std::nullopt;

  Lobby lobby;
  std::string data;
  lobby.id = id;
  std::tie(lobby.lobbyCode, lobby.name, lobby.hostId, lobby.maxPlayers, lobby.isPrivate, lobby.isLocked, lobby.version,
           data) = *row;
  lobby.data = FromJson<LobbyData>(data);
  // The host is listed however old its `seen_at` is, because the heartbeat checked above already
  // vouches for it.
  for (const auto& [playerId, playerData] : db.All<std::string, std::string>(
           "SELECT player_id, data FROM lobby_players WHERE lobby_id = ? AND (player_id = ? OR seen_at > ?) "
           "ORDER BY seat",
           id, lobby.hostId, now - kExpiry)) {
    lobby.players.push_back({playerId, FromJson<LobbyData>(playerData)});
  }
  // Counts only the players listed above, so a silent guest frees a slot while the row still
  // exists: of 4 places, with a host, a live guest and a silent one, 2 are available.
  lobby.availableSlots = lobby.maxPlayers - static_cast<int>(lobby.players.size());
  return lobby;
}

// Does not look at the heartbeat, so the id may be that of an expired lobby, which `Find` then
// turns down.
std::optional<std::string> IdOfCode(Transaction& db, std::string_view code) {
  return db.One<std::string>("SELECT id FROM lobbies WHERE code = ?", code);
}

std::optional<std::string> NewestOf(Transaction& db, std::string_view playerId) {
  // The NULL check is needed because the column is read as a plain string, and `FromCell` throws
  // on an empty cell.
  return db.One<std::string>("SELECT newest_lobby_id FROM players WHERE id = ? AND newest_lobby_id IS NOT NULL",
                             playerId);
}

// The s1 condition stands before the other placeholders, so its argument must come first too.
// Without a filter on slots the range is 1 to the largest int; a filter of 2 asks for exactly 2
// free slots, and one of 0 gives the range 1 to 0, which matches nothing.
std::vector<std::string> Open(Transaction& db, const QuickJoinRequest& filters, std::string_view playerId, Time now) {
  const auto search = [&](std::string_view s1Filter, const auto&... s1) {
    return db.All<std::string>(
        "SELECT id FROM lobbies WHERE is_private = 0 AND is_locked = 0 " + std::string(s1Filter) + R"(
           AND heartbeat_at > ?
           AND NOT EXISTS (SELECT 1 FROM lobby_players WHERE lobby_id = id AND player_id = ?)
           AND max_players - (SELECT COUNT(*) FROM lobby_players
                              WHERE lobby_id = id AND (player_id = host_id OR seen_at > ?)) BETWEEN ? AND ?
         ORDER BY created_at LIMIT 32)",
        s1..., now - kFreshHeartbeat, playerId, now - kExpiry, std::max(filters.availableSlots.value_or(1), 1),
        filters.availableSlots.value_or(std::numeric_limits<int>::max()));
  };
  return filters.s1 ? search("AND s1 = ?", *filters.s1) : search("");
}

bool Insert(Transaction& db, const Lobby& lobby, Time now) {
  // A conflict changes no row instead of raising an error, so the caller's transaction can go on,
  // for instance with another code. The lobby starts unlocked at version 0, whatever `lobby` says.
  return db.Execute(R"(
      INSERT INTO lobbies (id, code, name, host_id, max_players, is_private, is_locked, s1, data, version, created_at,
                           heartbeat_at)
      VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, 0, ?, ?) ON CONFLICT DO NOTHING)",
                    lobby.id, lobby.lobbyCode, lobby.name, lobby.hostId, lobby.maxPlayers, lobby.isPrivate, S1(lobby),
                    ToJson(lobby.data), now, now) > 0;
}

void Update(Transaction& db, const Lobby& lobby) {
  // Writes s1 along with the data it is taken from, or `Open` would filter on an outdated value.
  db.Execute("UPDATE lobbies SET is_locked = ?, s1 = ?, data = ?, version = version + 1 WHERE id = ?", lobby.isLocked,
             S1(lobby), ToJson(lobby.data), lobby.id);
}

void Delete(Transaction& db, std::string_view id) {
  db.Execute("DELETE FROM lobbies WHERE id = ?", id);
}

// Well after their end, so that the sweep never meets a request that still finds one of them alive.
void DeleteExpired(Transaction& db, Time now) {
  // Twice 30 seconds: a lobby silent for 40 seconds is no longer found, but its row remains until
  // 60 have passed.
  db.Execute("DELETE FROM lobbies WHERE heartbeat_at < ?", now - 2 * kExpiry);
}

void AddPlayer(Transaction& db, std::string_view id, const LobbyPlayer& player, Time now) {
  // One past the highest seat, or 0 in an empty lobby. With seats 0 and 2 taken the next is 3, so
  // newcomers are listed last. A player who is already in keeps the old seat, as the conflict
  // branch leaves it alone.
  const auto seat = db.One<int>("SELECT COALESCE(MAX(seat) + 1, 0) FROM lobby_players WHERE lobby_id = ?", id);
  db.Execute(
      "INSERT INTO lobby_players (lobby_id, player_id, seat, data, seen_at) VALUES (?, ?, ?, ?, ?) "
      "ON CONFLICT (lobby_id, player_id) DO UPDATE SET data = excluded.data, seen_at = excluded.seen_at",
      id, player.id, seat, ToJson(player.data), now);
  db.Execute("UPDATE players SET newest_lobby_id = ? WHERE id = ?", id, player.id);
  NoteChange(db, id);
}

void UpdatePlayer(Transaction& db, std::string_view id, const LobbyPlayer& player) {
  db.Execute("UPDATE lobby_players SET data = ? WHERE lobby_id = ? AND player_id = ?", ToJson(player.data), id,
             player.id);
  NoteChange(db, id);
}

void RemovePlayer(Transaction& db, std::string_view id, std::string_view playerId) {
  db.Execute("DELETE FROM lobby_players WHERE lobby_id = ? AND player_id = ?", id, playerId);
  NoteChange(db, id);
}

bool RemoveVanishedGuests(Transaction& db, const Lobby& lobby, Time now) {
  // The exact complement of the condition in `Find`: a guest is either listed there or removed
  // here, never both.
  const auto removed = db.Execute("DELETE FROM lobby_players WHERE lobby_id = ? AND player_id <> ? AND seen_at <= ?",
                                  lobby.id, lobby.hostId, now - kExpiry);
  if (removed > 0) NoteChange(db, lobby.id);
  return removed > 0;
}

void NoteHeartbeat(Transaction& db, std::string_view id, Time now) {
  db.Execute("UPDATE lobbies SET heartbeat_at = ? WHERE id = ?", now, id);
}

void NoteSeen(Transaction& db, std::string_view id, std::string_view playerId, Time now) {
  // With a visit every half second, one in five is written: those up to 2.0 seconds after the last
  // write match no row, the one at 2.5 does. `seen_at` thus lags slightly, which matters little
  // against an expiry of 30 seconds.
  db.Execute("UPDATE lobby_players SET seen_at = ? WHERE lobby_id = ? AND player_id = ? AND seen_at < ?", now, id,
             playerId, now - kSeenPrecision);
}

}  // namespace marma::server::lobbies
