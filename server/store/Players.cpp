/*
 * Reads and writes accounts, names, tokens and linked identities, each function within the
 * transaction that its caller holds. A player begins as a bare row from Create and gains a name
 * through SetName, sessions, access tokens and links in separate calls. Tokens are handed out in
 * plain form once and looked up by hash; FindBySessionToken hashes what it is given, whereas
 * FindByAccessToken expects the hash itself.
 */
#include "server/store/Players.h"

#include "server/store/Crypto.h"

namespace marma::server::players {

std::string Create(Transaction& db, Time now) {
  auto id = RandomId();
  db.Execute("INSERT INTO players (id, created_at) VALUES (?, ?)", id, now);
  return id;
}

std::optional<std::string> NameOf(Transaction& db, std::string_view playerId) {
  return db.One<std::string>("SELECT name FROM players WHERE id = ? AND name IS NOT NULL", playerId);
}

std::optional<PlayerName> HeldNameOf(Transaction& db, std::string_view playerId) {
  // Both columns are still NULL for a player whom SplitNames could give no digits, so this answers
  // none where NameOf still answers a name. The columns must stand in the order of PlayerName's
  // fields.
  const auto held = db.One<std::string, int>(
      "SELECT namesake, digits FROM players WHERE id = ? AND namesake IS NOT NULL AND digits IS NOT NULL", playerId);
  if (!held) return std::nullopt;
  return std::make_from_tuple<PlayerName>(*held);
}

// Matches the bare name exactly as stored, so `name` must be in NFC and without its digits.
std::vector<int> DigitsTakenWith(Transaction& db, std::string_view name) {
  return db.All<int>("SELECT digits FROM players WHERE namesake = ? ORDER BY digits", name);
}

// Asks `isTaken` about all 9,000 candidates, then draws once from the free ones. If only 1000 and
// 1002 are free, the draw is between two entries, however full the name is.
std::optional<int> FreeDigits(const std::function<bool(int)>& isTaken) {
  std::vector<int> free;
  for (int digits = PlayerName::kFirstDigits; digits <= PlayerName::kLastDigits; ++digits) {
    if (!isTaken(digits)) free.push_back(digits);
  }
  if (free.empty()) return std::nullopt;
  return free[RandomBelow(static_cast<std::uint32_t>(free.size()))];
}

void SetName(Transaction& db, std::string_view playerId, const PlayerName& name) {
  // The shown form and its two parts are written together, as NameOf reads the one and the unique
  // index guards the others.
  db.Execute("UPDATE players SET name = ?, namesake = ?, digits = ? WHERE id = ?", name.Shown(), name.name, name.digits,
             playerId);
}

std::string OpenSession(Transaction& db, std::string_view playerId) {
  auto token = RandomSecret();
  db.Execute("INSERT INTO sessions (token_hash, player_id) VALUES (?, ?)", Hash(token), playerId);
  return token;
}

std::optional<std::string> FindBySessionToken(Transaction& db, std::string_view token) {
  return db.One<std::string>("SELECT player_id FROM sessions WHERE token_hash = ?", Hash(token));
}

std::string IssueAccessToken(Transaction& db, std::string_view playerId, Time now, std::chrono::seconds lifetime) {
  auto token = RandomSecret();
  // Uses <= where FindByAccessToken uses >, so a token is removed only once it is no longer
  // accepted. The player's other live tokens stay valid.
  db.Execute("DELETE FROM access_tokens WHERE player_id = ? AND expires_at <= ?", playerId, now);
  db.Execute("INSERT INTO access_tokens (token_hash, player_id, expires_at) VALUES (?, ?, ?)", Hash(token), playerId,
             now + lifetime);
  return token;
}

std::optional<AccessGrant> FindByAccessToken(Transaction& db, std::string_view tokenHash, Time now) {
  const auto row = db.One<std::string, Time>(
      "SELECT player_id, expires_at FROM access_tokens WHERE token_hash = ? AND expires_at > ?", tokenHash, now);
  if (!row) return std::nullopt;
  return std::make_from_tuple<AccessGrant>(*row);
}

std::map<std::string, std::string> IdentitiesOf(Transaction& db, std::string_view playerId) {
  std::map<std::string, std::string> identities;
  for (auto& [provider, externalId] :
       db.All<std::string, std::string>("SELECT provider, external_id FROM identities WHERE player_id = ?", playerId)) {
    identities[provider] = externalId;
  }
  return identities;
}

std::optional<std::string> FindByIdentity(Transaction& db, std::string_view provider, std::string_view externalId) {
  return db.One<std::string>("SELECT player_id FROM identities WHERE provider = ? AND external_id = ?", provider,
                             externalId);
}

// A plain insert that never replaces: it fails if the external id is linked already, or if the
// player has another identity with this provider.
void Link(Transaction& db, std::string_view playerId, std::string_view provider, std::string_view externalId) {
  db.Execute("INSERT INTO identities (provider, external_id, player_id) VALUES (?, ?, ?)", provider, externalId,
             playerId);
}

}  // namespace marma::server::players
