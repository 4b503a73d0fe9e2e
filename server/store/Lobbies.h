#pragma once

#include "platform/services/LobbyRecords.h"
#include "server/store/Database.h"

/// Lobbies and who is in them. Whoever changes one holds `db.Lock("lobby", id)`.
namespace marma::server::lobbies {

/// A lobby whose host has been silent this long is gone, and so is a silent guest.
inline constexpr std::chrono::seconds kExpiry{30};

/// The lobby with all of its data, or none once it has been deleted or has expired.
std::optional<Lobby> Find(Transaction& db, std::string_view id, Time now);
std::optional<std::string> IdOfCode(Transaction& db, std::string_view code);

/// The last lobby that the player created or joined, whether or not it still exists.
std::optional<std::string> NewestOf(Transaction& db, std::string_view playerId);

/// Public, unlocked lobbies that fit the filters and that the player is not in, longest waiting first.
std::vector<std::string> Open(Transaction& db, const QuickJoinRequest& filters, std::string_view playerId, Time now);

/// Stores a lobby without players; false when its code is taken.
bool Insert(Transaction& db, const Lobby& lobby, Time now);
/// Stores the lock and the lobby's own data.
void Update(Transaction& db, const Lobby& lobby);
void Delete(Transaction& db, std::string_view id);
void DeleteExpired(Transaction& db, Time now);

void AddPlayer(Transaction& db, std::string_view id, const LobbyPlayer& player, Time now);
void UpdatePlayer(Transaction& db, std::string_view id, const LobbyPlayer& player);
void RemovePlayer(Transaction& db, std::string_view id, std::string_view playerId);
/// True when there were any.
bool RemoveVanishedGuests(Transaction& db, const Lobby& lobby, Time now);

void NoteHeartbeat(Transaction& db, std::string_view id, Time now);
void NoteSeen(Transaction& db, std::string_view id, std::string_view playerId, Time now);

}  // namespace marma::server::lobbies
