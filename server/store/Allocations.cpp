/*
 * Keeps the relay's allocations as table rows, from booking to deletion. A row starts with its
 * host alone, gains a guest by booking and then seating, and is closed, not deleted, when the host
 * goes, so that who left first can still be read. The time it was last heard decides both whether
 * an open row is found and when a row is deleted.
 */
#include "server/store/Allocations.h"

namespace marma::server::allocations {

// A closed or lapsed allocation gives nothing, just as an unknown id does: with an idle limit of
// 60 seconds, one last heard 61 seconds ago is not found.
std::optional<Allocation> Find(Transaction& db, std::string_view id, Time heardSince) {
  const auto row =
      db.One<std::string, std::string, std::uint16_t, std::string, std::string, std::string, std::string, bool>(
          "SELECT join_code, relay_host, relay_port, host_id, host_key_hash, COALESCE(guest_id, ''), guest_key_hash,"
          " guest_seated FROM allocations WHERE id = ? AND closed = 0 AND heard_at >= ?",
          id, heardSince);
  if (!row) return std::nullopt;
  const auto& [joinCode, host, port, hostId, hostKeyHash, guestId, guestKeyHash, guestSeated] = *row;
  return Allocation{std::string(id), joinCode, {host, port}, hostId, hostKeyHash, guestId, guestKeyHash, guestSeated};
}

// Closed and lapsed allocations match too, so `Relay::Join` locks the id and then asks `Find`.
std::optional<std::string> IdOfCode(Transaction& db, std::string_view joinCode) {
  return db.One<std::string>("SELECT id FROM allocations WHERE join_code = ?", joinCode);
}

void Insert(Transaction& db, const Allocation& allocation, Time now) {
  db.Execute(
      "INSERT INTO allocations (id, join_code, relay_host, relay_port, host_id, host_key_hash, created_at, heard_at)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      allocation.id, allocation.joinCode, allocation.relay.host, allocation.relay.port, allocation.hostId,
      allocation.hostKeyHash, now, now);
}

void BookGuest(Transaction& db, std::string_view id, std::string_view playerId, std::string_view keyHash) {
  db.Execute("UPDATE allocations SET guest_id = ?, guest_key_hash = ? WHERE id = ?", playerId, keyHash, id);
}

void SetGuestSeated(Transaction& db, std::string_view id, bool seated) {
  // A closed allocation keeps the seat as the host left it: that is the record of who left first.
  db.Execute("UPDATE allocations SET guest_seated = ? WHERE id = ? AND closed = 0", seated, id);
}

// The empty hash is what lets `Relay::Join` book the seat for another player, although `guest_id`
// stays.
void FreeGuestSeat(Transaction& db, std::string_view id) {
  db.Execute("UPDATE allocations SET guest_seated = 0, guest_key_hash = '' WHERE id = ? AND closed = 0", id);
}

void NoteHeard(Transaction& db, std::string_view id, Time now) {
  db.Execute("UPDATE allocations SET heard_at = ? WHERE id = ?", now, id);
}

void Close(Transaction& db, std::string_view id) {
  db.Execute("UPDATE allocations SET closed = 1 WHERE id = ?", id);
}

bool IsClosed(Transaction& db, std::string_view id) {
  // A row that is gone counts as not closed.
  return db.One<bool>("SELECT closed FROM allocations WHERE id = ?", id) == true;
}

std::vector<std::string> OpenOf(Transaction& db, std::string_view hostId) {
  return db.All<std::string>("SELECT id FROM allocations WHERE host_id = ? AND closed = 0", hostId);
}

void DeleteClosedOf(Transaction& db, std::string_view hostId) {
  db.Execute("DELETE FROM allocations WHERE host_id = ? AND closed = 1", hostId);
}

void DeleteUnheardSince(Transaction& db, Time moment) {
  db.Execute("DELETE FROM allocations WHERE heard_at < ?", moment);
}

// True when the pair's newest allocation closed with the guest still seated. A guest who left
// first had the seat freed before the close, which gives false, as does having no allocation
// together.
bool HostHasLeft(Transaction& db, std::string_view hostId, std::string_view guestId) {
  const auto newest = db.One<bool, bool>(
      "SELECT closed, guest_seated FROM allocations WHERE host_id = ? AND guest_id = ?"
      " ORDER BY created_at DESC LIMIT 1",
      hostId, guestId);
  return newest == std::tuple(true, true);
}

}  // namespace marma::server::allocations
