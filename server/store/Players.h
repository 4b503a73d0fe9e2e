#pragma once

#include <functional>
#include <map>

#include "server/store/Database.h"

/// Accounts, their tokens and the platform identities linked to them. Only the hash of a token is ever stored.
namespace marma::server::players {

/// Answers the new player's id.
std::string Create(Transaction& db, Time now);

/// A name as players see it, name#digits. The digits tell namesakes apart: no two players hold the same name#digits.
struct PlayerName {
  static constexpr int kFirstDigits = 1000, kLastDigits = 9999;

  /// In NFC.
  std::string name;
  int digits = 0;

  std::string Shown() const { return name + "#" + std::to_string(digits); }
};

/// name#digits.
std::optional<std::string> NameOf(Transaction& db, std::string_view playerId);
std::optional<PlayerName> HeldNameOf(Transaction& db, std::string_view playerId);
/// The digits that players hold with this name, in order.
std::vector<int> DigitsTakenWith(Transaction& db, std::string_view name);
/// Digits chosen at random from those that are not taken, or none when every one is.
std::optional<int> FreeDigits(const std::function<bool(int)>& isTaken);
/// Fails, and with it the transaction, when another player holds that name#digits.
void SetName(Transaction& db, std::string_view playerId, const PlayerName& name);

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
