#pragma once

#include <map>

#include "server/store/Database.h"

/// Accounts, their tokens and the platform identities linked to them. Only the hash of a token is ever stored.
namespace marma::server::players {

/// Answers the new player's id.
std::string Create(Transaction& db, Time now);

std::optional<std::string> NameOf(Transaction& db, std::string_view playerId);
void SetName(Transaction& db, std::string_view playerId, std::string_view name);

/// Answers a session token, which a device keeps for good.
std::string OpenSession(Transaction& db, std::string_view playerId);
std::optional<std::string> FindBySessionToken(Transaction& db, std::string_view token);

/// Answers an access token, and forgets the player's expired ones.
std::string IssueAccessToken(Transaction& db, std::string_view playerId, Time now, std::chrono::seconds lifetime);
struct AccessGrant {
  std::string playerId;
  Time expiresAt;
};
/// A token is never withdrawn before it expires, so what this answers holds until `expiresAt`, unless the token's row
/// is deleted with its player's.
std::optional<AccessGrant> FindByAccessToken(Transaction& db, std::string_view tokenHash, Time now);

/// The player's id on each platform, by the platform's name.
std::map<std::string, std::string> IdentitiesOf(Transaction& db, std::string_view playerId);
std::optional<std::string> FindByIdentity(Transaction& db, std::string_view provider, std::string_view externalId);
void Link(Transaction& db, std::string_view playerId, std::string_view provider, std::string_view externalId);

}  // namespace marma::server::players
