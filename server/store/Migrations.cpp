/*
 * Builds the database schema and upgrades it by running an ordered list of migrations inside one
 * write transaction. Migrate takes a lock, reads the names recorded in the `migrations` table,
 * refuses the database if one of them is not in kMigrations, and hands the entries not yet
 * recorded to Apply. Apply runs an entry's SQL piece by piece, then its optional C++ step, then
 * records its name. The name is all that links an entry to a database, so neither the text nor the
 * outcome of an entry is compared on later starts.
 */
#include "server/store/Migrations.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/PlayerNames.h"
#include "server/store/Players.h"

namespace marma::server {
namespace {

// One step of the schema's history. Its views point at string literals and `then` is a plain
// function pointer, which lets the whole list be constexpr.
struct Migration {
  // The key under which the step is recorded. Once a database holds it, renaming the entry makes
  // Migrate refuse that database as one from a newer server.
  std::string_view name;
  // Statements parted by semicolons. Apply cuts at each semicolon without parsing SQL, so none may
  // stand inside a string literal, a comment or a trigger body.
  std::string_view statements;
  /// What SQL alone cannot do, after the statements.
  void (*then)(Transaction& db) = nullptr;
};

/// Splits each name#digits into its columns, the name in NFC. Where two players came to hold the same name#digits,
/// from before the digits were checked or as two forms of one name, the later of them gets new digits.
void SplitNames(Transaction& db) {
  // The name#digits given out so far in this loop. The updates below are put off with Later, so
  // clashes are found here and not by asking the table.
  std::set<std::string> held;
  // The oldest account goes first and so keeps its digits when a younger one shows the same name.
  // The id settles equal creation times, so that the order is fixed.
  for (const auto& [id, shown] : db.All<std::string, std::string>(
           "SELECT id, name FROM players WHERE name IS NOT NULL ORDER BY created_at, id")) {
    // The last # is the one that counts, as a name may hold one itself: "A#B#1234" splits into
    // "A#B" and 1234. Without any #, substr takes the whole text as the name and the digits are
    // none.
    const auto hash = shown.rfind('#');
    players::PlayerName name{NormalPlayerName(shown.substr(0, hash))};
    const auto digits = hash == std::string::npos ? std::nullopt : ParseInt(shown.substr(hash + 1));
    // Compares with the name already in NFC, so two spellings of one name that differ only in
    // their code points meet in the same entry. The parameter hides the outer `digits`, because
    // FreeDigits calls this with its own candidates.
    const auto isTaken = [&](int digits) { return held.contains(players::PlayerName{name.name, digits}.Shown()); };
    // Digits are kept only from 1000 to 9999 and when nobody earlier in the loop has them.
    // "Ann#42" is below the range and gets new digits; of two players shown as "Ann#1234", the
    // first keeps 1234 and the second does not.
    const bool fits = digits && *digits >= players::PlayerName::kFirstDigits &&
                      *digits <= players::PlayerName::kLastDigits && !isTaken(*digits);
    const auto free = fits ? digits : players::FreeDigits(isTaken);
    // Only when all 9,000 of a name are held: the name then stands as it was, outside the unique key.
    if (!free) continue;
    name.digits = *free;
    // Also logs a name whose digits stayed but whose text changed in NFC, since the whole shown
    // form is compared.
    if (name.Shown() != shown) Log::Warning("The player {0} was {1} and is now {2}", id, shown, name.Shown());
    held.insert(name.Shown());
    // The unique index on namesake and digits already exists at this point. It lets rows that are
    // still NULL in both columns stand side by side, so the players can be filled in one after
    // another.
    db.Later("UPDATE players SET name = ?, namesake = ?, digits = ? WHERE id = ?", name.Shown(), name.name, name.digits,
             id);
  }
}

// Each runs once, in this order. One that has been released is never edited: a change is a new entry at the end.
constexpr Migration kMigrations[] = {
    {"players", R"(
      CREATE TABLE secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);
      CREATE TABLE players (
        id TEXT PRIMARY KEY,
        name TEXT,
        newest_lobby_id TEXT,
        created_at BIGINT NOT NULL);
      CREATE TABLE sessions (
        token_hash TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES players (id));
      CREATE TABLE access_tokens (
        token_hash TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES players (id),
        expires_at BIGINT NOT NULL);
      CREATE INDEX access_tokens_by_player ON access_tokens (player_id);
      CREATE TABLE identities (
        provider TEXT NOT NULL,
        external_id TEXT NOT NULL,
        player_id TEXT NOT NULL REFERENCES players (id),
        PRIMARY KEY (provider, external_id),
        UNIQUE (player_id, provider));
      CREATE TABLE cloud_values (
        player_id TEXT NOT NULL REFERENCES players (id),
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (player_id, key)))"},
    {"lobbies", R"(
      CREATE TABLE lobbies (
        id TEXT PRIMARY KEY,
        code TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        host_id TEXT NOT NULL REFERENCES players (id),
        max_players INTEGER NOT NULL,
        is_private INTEGER NOT NULL,
        is_locked INTEGER NOT NULL,
        s1 TEXT,
        data TEXT NOT NULL,
        version BIGINT NOT NULL,
        created_at BIGINT NOT NULL,
        heartbeat_at BIGINT NOT NULL);
      CREATE INDEX lobbies_open ON lobbies (is_private, is_locked, s1, created_at);
      CREATE INDEX lobbies_by_heartbeat ON lobbies (heartbeat_at);
      CREATE TABLE lobby_players (
        lobby_id TEXT NOT NULL REFERENCES lobbies (id) ON DELETE CASCADE,
        player_id TEXT NOT NULL REFERENCES players (id),
        seat INTEGER NOT NULL,
        data TEXT NOT NULL,
        seen_at BIGINT NOT NULL,
        PRIMARY KEY (lobby_id, player_id)))"},
    {"relay", R"(
      CREATE TABLE allocations (
        id TEXT PRIMARY KEY,
        join_code TEXT NOT NULL UNIQUE,
        relay_host TEXT NOT NULL,
        relay_port INTEGER NOT NULL,
        host_id TEXT NOT NULL REFERENCES players (id),
        host_key_hash TEXT NOT NULL,
        guest_id TEXT REFERENCES players (id),
        guest_key_hash TEXT NOT NULL DEFAULT '',
        guest_seated INTEGER NOT NULL DEFAULT 0,
        closed INTEGER NOT NULL DEFAULT 0,
        created_at BIGINT NOT NULL,
        heard_at BIGINT NOT NULL);
      CREATE INDEX allocations_by_players ON allocations (host_id, guest_id, created_at);
      CREATE INDEX allocations_by_heard ON allocations (heard_at))"},
    {"leaderboards", R"(
      CREATE TABLE scores (
        board TEXT NOT NULL,
        season BIGINT NOT NULL,
        player_id TEXT NOT NULL REFERENCES players (id),
        bucket INTEGER NOT NULL,
        score BIGINT NOT NULL,
        reached_at BIGINT NOT NULL,
        metadata TEXT NOT NULL,
        PRIMARY KEY (board, season, player_id));
      CREATE INDEX scores_in_order ON scores (board, season, bucket, score DESC, reached_at, player_id);
      CREATE TABLE score_tallies (
        board TEXT NOT NULL,
        season BIGINT NOT NULL,
        bucket INTEGER NOT NULL,
        score BIGINT NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (board, season, bucket, score)))"},
    {"analytics", R"(
      CREATE TABLE analytics_events (
        intake TEXT NOT NULL,
        sender TEXT NOT NULL,
        id TEXT NOT NULL,
        name TEXT NOT NULL,
        parameters TEXT NOT NULL,
        happened_at BIGINT NOT NULL,
        received_at BIGINT NOT NULL,
        PRIMARY KEY (intake, sender, id)))"},
    {"economy", R"(
      CREATE TABLE balances (
        player_id TEXT NOT NULL REFERENCES players (id),
        currency_id TEXT NOT NULL,
        balance BIGINT NOT NULL CHECK (balance BETWEEN 0 AND 2147483647),
        PRIMARY KEY (player_id, currency_id));
      CREATE TABLE ledger (
        player_id TEXT NOT NULL REFERENCES players (id),
        entry BIGINT NOT NULL,
        currency_id TEXT NOT NULL,
        amount BIGINT NOT NULL,
        reason TEXT NOT NULL,
        happened_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, entry));
      CREATE TABLE inventory (
        player_id TEXT NOT NULL REFERENCES players (id),
        id TEXT NOT NULL,
        definition_id TEXT NOT NULL,
        copies INTEGER NOT NULL CHECK (copies > 0),
        details TEXT,
        version BIGINT NOT NULL,
        acquired_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, id));
      CREATE TABLE store_orders (
        id TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES players (id),
        product_id TEXT NOT NULL,
        confirmed INTEGER NOT NULL DEFAULT 0,
        placed_at BIGINT NOT NULL,
        redeemed_at BIGINT);
      CREATE INDEX store_orders_by_player ON store_orders (player_id, confirmed))"},
    {"progress", R"(
      CREATE TABLE ticket_clocks (
        player_id TEXT PRIMARY KEY REFERENCES players (id),
        counting_since BIGINT NOT NULL,
        was_refill INTEGER NOT NULL);
      CREATE TABLE streaks (
        player_id TEXT PRIMARY KEY REFERENCES players (id),
        days_claimed INTEGER NOT NULL,
        claimed_at BIGINT NOT NULL);
      CREATE TABLE objectives (
        player_id TEXT NOT NULL REFERENCES players (id),
        category INTEGER NOT NULL,
        slot INTEGER NOT NULL,
        period_start BIGINT NOT NULL,
        progress INTEGER NOT NULL,
        claimed INTEGER NOT NULL,
        advanced_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, category, slot)))"},
    {"matches", R"(
      CREATE TABLE matches (
        lobby_id TEXT PRIMARY KEY,
        kind INTEGER NOT NULL,
        terms TEXT NOT NULL,
        results TEXT,
        started_at BIGINT NOT NULL);
      CREATE TABLE match_seats (
        lobby_id TEXT NOT NULL REFERENCES matches (lobby_id),
        player_id TEXT NOT NULL REFERENCES players (id),
        seat INTEGER NOT NULL,
        entered INTEGER NOT NULL DEFAULT 0,
        rewarded INTEGER NOT NULL DEFAULT 0,
        multiplied INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (lobby_id, player_id));
      CREATE INDEX match_seats_by_player ON match_seats (player_id))"},
    {"recent_questions", R"(
      CREATE TABLE recent_questions (
        player_id TEXT PRIMARY KEY REFERENCES players (id),
        ids TEXT NOT NULL))"},
    // Each score counted over several rows (see scores::Tallies); the counts so far go to the first.
    {"score_tally_shards", R"(
      CREATE TABLE score_tally_shards (
        board TEXT NOT NULL,
        season BIGINT NOT NULL,
        bucket INTEGER NOT NULL,
        score BIGINT NOT NULL,
        shard INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (board, season, bucket, score, shard));
      INSERT INTO score_tally_shards (board, season, bucket, score, shard, players)
        SELECT board, season, bucket, score, 0, players FROM score_tallies;
      DROP TABLE score_tallies;
      ALTER TABLE score_tally_shards RENAME TO score_tallies)"},
    // A name#digits is held by one player at a time.
    {"player_namesakes", R"(
      ALTER TABLE players ADD COLUMN namesake TEXT;
      ALTER TABLE players ADD COLUMN digits INTEGER;
      CREATE UNIQUE INDEX players_by_name ON players (namesake, digits))",
     SplitNames},
};

// Runs within the caller's transaction and records the name last, so the record is only written
// when every statement and the extra step got through. An exception from any of them leaves
// Migrate as well.
void Apply(Transaction& db, const Migration& migration) {
  for (std::string_view statement : Split(migration.statements, ";")) {
    // The text after a closing semicolon is only white space and is skipped. The entry
    // "player_namesakes" yields three statements: two columns and an index.
    if (!Trim(statement).empty()) db.Execute(statement);
  }
  // Comes after the loop because the step may need what the statements made: SplitNames writes to
  // the columns `namesake` and `digits`, which its own entry adds.
  if (migration.then) migration.then(db);
  db.Execute("INSERT INTO migrations (name) VALUES (?)", migration.name);
}

}  // namespace

// Meant to run at each start: when every entry is recorded, it changes nothing.
void Migrate(Database& database) {
  database.Write([](Transaction& db) {
    // Must come before the read of `migrations`. Two servers that both read the list first would
    // find the same entries missing, and the second would fail on a CREATE TABLE for a table that
    // exists.
    db.Lock("schema", "");
    // This table cannot be an entry of the list, since the list is checked against it. IF NOT
    // EXISTS lets every start pass here; the entries do without it because their record keeps them
    // from running twice.
    db.Execute("CREATE TABLE IF NOT EXISTS migrations (name TEXT PRIMARY KEY)");
    const auto applied = db.All<std::string>("SELECT name FROM migrations");
    for (const std::string& name : applied) {
      // All recorded names are checked before the first entry is applied. Deleting an entry from
      // kMigrations has the same effect as an older server meeting a newer database: the name is
      // unknown and the start fails.
      if (std::ranges::count(kMigrations, name, &Migration::name) == 0) {
        throw std::runtime_error("the database was migrated by a newer server (\"" + name + "\")");
      }
    }
    for (const Migration& migration : kMigrations) {
      // Goes by name and not by position or count. A database that records the first ten entries
      // runs only "player_namesakes", while an empty one runs all eleven in order, so an entry may
      // rely on the tables of those before it.
      if (std::ranges::count(applied, migration.name) == 0) Apply(db, migration);
    }
  });
}

}  // namespace marma::server
