#pragma once

#include "server/http/Endpoint.h"
#include "server/store/Database.h"

namespace marma::server {

/// The two seats of one game at one server's relay.
struct Allocation {
  std::string id;
  std::string joinCode;
  Endpoint relay;
  std::string hostId;
  std::string hostKeyHash;
  /// Empty until a guest books the seat.
  std::string guestId = {};
  /// Empty while nobody holds the seat.
  std::string guestKeyHash = {};
  bool guestSeated = false;
};

/// Whoever changes an allocation holds `db.Lock("allocation", id)`.
namespace allocations {

/// None when it is closed, or its host has not been heard of since that moment.
std::optional<Allocation> Find(Transaction& db, std::string_view id, Time heardSince);
std::optional<std::string> IdOfCode(Transaction& db, std::string_view joinCode);

void Insert(Transaction& db, const Allocation& allocation, Time now);
/// Gives the guest's seat to that player with a new key; the key it had before is void.
void BookGuest(Transaction& db, std::string_view id, std::string_view playerId, std::string_view keyHash);
void SetGuestSeated(Transaction& db, std::string_view id, bool seated);
/// The guest has left: the seat may be booked again, and the old key no longer takes it.
void FreeGuestSeat(Transaction& db, std::string_view id);
void NoteHeard(Transaction& db, std::string_view id, Time now);
/// The host is gone.
void Close(Transaction& db, std::string_view id);
bool IsClosed(Transaction& db, std::string_view id);
/// The ids of those of this host's that are not closed.
std::vector<std::string> OpenOf(Transaction& db, std::string_view hostId);
/// Forgets the games that this host has left, so that none is taken for the next.
void DeleteClosedOf(Transaction& db, std::string_view hostId);
void DeleteUnheardSince(Transaction& db, Time moment);

/// Whether, in the newest game of these two, the relay saw the host go while the guest was still there.
bool HostHasLeft(Transaction& db, std::string_view hostId, std::string_view guestId);

}  // namespace allocations
}  // namespace marma::server
