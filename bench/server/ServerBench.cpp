// Puts a real marma-server under load on loopback and reports what it manages. Set MARMA_TEST_POSTGRES, or run it under
// tools/with-postgres, to measure PostgreSQL instead of SQLite.

#include <sqlite3.h>
#include <unistd.h>

#include <thread>

#include "bench/server/RelayLoad.h"
#include "platform/net/RelayTransport.h"
#include "platform/net/UdpTransport.h"
#include "platform/services/RelayRecords.h"
#include "server/store/Balances.h"
#include "tests/support/server/HttpConnection.h"
#include "tests/support/server/ServerProcess.h"

namespace marma::testing {
namespace {

using server::Transaction;
using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kConnections = 8;
/// The players who sign in, and the small population.
constexpr int kPlayers = 1000;
/// The large population, of which all but `kPlayers` are written straight into the database.
constexpr int kCrowd = 1'000'000;
/// Requests of each kind a player makes where that is repeatable, so that a measurement lasts long enough.
constexpr int kRounds = 3;
constexpr int kMatches = 1000;
constexpr auto kPairing = 60s;
constexpr auto kMeasured = 10s;
constexpr auto kDeviceTimeout = 15s;
/// Bare commits and purchases are timed in turns this long, so that each pair of rounds meets the same machine.
constexpr auto kRound = 1s;
constexpr int kPairs = 7;
/// The top ten is timed in this many rounds, each figure the median of theirs: a burst of other work on the machine
/// moves one round's p99, not the figure.
constexpr int kTopTenRounds = 7;

/// One request of the player with that number, on that connection.
using Step = std::function<void(HttpConnection&, int player)>;

struct Cost {
  Milliseconds p50, p99;
  double rate = 0;
};

/// A connection of the bench's own to the server's SQLite file, set up as the server sets up its own.
class SqliteFile {
 public:
  explicit SqliteFile(const std::string& location) {
    Check(sqlite3_open(location.c_str(), &_db));
    Check(sqlite3_busy_timeout(_db, 10'000));
    for (const char* setting : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON",
                                "PRAGMA wal_autocheckpoint = 10000"}) {
      Check(sqlite3_exec(_db, setting, nullptr, nullptr, nullptr));
    }
  }
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;
  ~SqliteFile() {
    for (sqlite3_stmt* statement : {_begin, _insert, _commit}) sqlite3_finalize(statement);
    sqlite3_close(_db);
  }

  /// One row in a transaction of its own, committed as durably as the server commits.
  void Commit(int n) {
    if (!_begin) {
      for (auto [text, statement] :
           {std::pair{"BEGIN IMMEDIATE", &_begin}, {"INSERT INTO bare VALUES (?)", &_insert}, {"COMMIT", &_commit}}) {
        Check(sqlite3_prepare_v2(_db, text, -1, statement, nullptr));
      }
    }
    Step(_begin);
    Check(sqlite3_bind_int(_insert, 1, n));
    Step(_insert);
    Step(_commit);
  }

  /// Writes all of the log back into the file and empties it, once the checkpoint that the database's own thread
  /// began after the last commit, which SQLite lets nobody else's run beside, is over.
  void Checkpoint() {
    for (const auto end = Stopwatch::now() + 120s;;) {
      const int status = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
      if (status != SQLITE_BUSY || Stopwatch::now() > end) return Check(status);
      std::this_thread::sleep_for(100ms);
    }
  }

 private:
  void Step(sqlite3_stmt* statement) {
    const int status = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (status != SQLITE_DONE) Check(status);
  }

  void Check(int status) const {
    if (status != SQLITE_OK) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(_db));
  }

  sqlite3* _db = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _insert = nullptr;
  sqlite3_stmt* _commit = nullptr;
};

class Bench {
 public:
  /// `relay` measures only the relay, and `purchase` only purchases beside bare commits.
  void Run(std::string_view only) {
    fmt::print("Idle server: {0:.1f} MB resident\n", _process.ResidentMegabytes());
    fmt::print("{0}, {1} connections\n\n", IsPostgres() ? "PostgreSQL" : "SQLite", kConnections);
    fmt::print("{0:<40}{1:>10}{2:>10}{3:>10}\n", "", "a second", "p50 ms", "p99 ms");
    if (only != "relay") BareCommit();
    Report("sign-in of a new player", kPlayers, [&](HttpConnection& connection, int player) {
      _players[player] = Send(connection, player, "POST", "/v1/auth/anonymous").As<SignInReply>();
    });
    if (only == "purchase") {
      GiveCoins();
      return Purchases();
    }
    if (only == "settlement") return Settlements();
    // Before the million players are written, whose writing-back would still load the disk.
    Relay();
    if (only != "relay") Economy();
  }

 private:
  void Economy() {
    GiveCoins();
    const Cost purchase = Purchase("purchase, 1,000 players");
    Purchases();
    Settlements();
    const Cost top = TopTen("top ten, 1,000 players");

    Crowd();
    const Cost crowdedPurchase = Purchase("purchase, 1,000,000 players");
    const Cost crowdedTop = TopTen("top ten, 1,000,000 players");
    Report("own rank, 1,000,000 players", kPlayers, [&](HttpConnection& connection, int player) {
      Send(connection, player, "GET", "/v1/leaderboards/wins_global/scores/me");
    });
    fmt::print(
        "\n1,000,000 players against 1,000: purchase x{0:.2f} at p50, x{1:.2f} at p99; "
        "top ten x{2:.2f} at p50, x{3:.2f} at p99\n",
        crowdedPurchase.p50 / purchase.p50, crowdedPurchase.p99 / purchase.p99, crowdedTop.p50 / top.p50,
        crowdedTop.p99 / top.p99);
  }

  void BareCommit() {
    _database.Write([](Transaction& db) { db.Execute("CREATE TABLE bare (n INTEGER)"); });
    Report("bare commit of one row", kPlayers * kRounds, BareCommitStep(), BareCommitThreads());
    fmt::print("  (bare commits: {0})\n", BareCommitWay());
  }

  /// What the database manages, one row to each transaction and its commit. PostgreSQL writes for several clients at
  /// once, so its commits come from as many threads as the requests do, through `Database::Write`. SQLite has one
  /// writer, and the writes that wait in the server's writer share their commits, so its bare commits are made on a
  /// connection of the bench's own, one after another from one thread, which keeps the writer's lock as no handing
  /// between threads does.
  Step BareCommitStep() {
    if (IsPostgres()) {
      return [&](HttpConnection&, int n) {
        _database.Write([n](Transaction& db) { db.Execute("INSERT INTO bare VALUES (?)", n); });
      };
    }
    return [&](HttpConnection&, int n) { _sqlite->Commit(n); };
  }

  int BareCommitThreads() const { return IsPostgres() ? kConnections : 1; }

  const char* BareCommitWay() const {
    return IsPostgres() ? "8 threads at once, each through Database::Write"
                        : "1 thread, back to back, on a connection of the bench's own";
  }

  /// Bare commits and requests in alternate rounds, each pair taken in the other order from the one before. A round
  /// of requests is `Rate` of the step, or whatever `round` measures, as `rounds` says.
  void SideBySide(const char* name, const Step& request) {
    SideBySide(name, std::function<Cost()>([&] { return Cost{.rate = Rate(request)}; }),
               fmt::format("{0} s rounds", kRound.count()));
  }

  void SideBySide(const char* name, const std::function<Cost()>& round, std::string_view rounds) {
    std::vector<double> commits, requests, ratios, p50s, p99s;
    for (int pair = 0; pair < kPairs; ++pair) {
      const auto commit = [&] { commits.push_back(Rate(BareCommitStep(), BareCommitThreads())); };
      const auto send = [&] {
        const Cost cost = round();
        requests.push_back(cost.rate);
        p50s.push_back(cost.p50.count());
        p99s.push_back(cost.p99.count());
      };
      if (pair % 2 == 0) {
        commit(), send();
      } else {
        send(), commit();
      }
      ratios.push_back(requests.back() / commits.back());
    }
    const auto spread = [](std::vector<double> values) {
      std::ranges::sort(values);
      return std::array{values[values.size() / 2], values.front(), values.back()};
    };
    const auto [commit, commitLeast, commitMost] = spread(commits);
    const auto [sent, sentLeast, sentMost] = spread(requests);
    const auto [ratio, ratioLeast, ratioMost] = spread(ratios);
    fmt::print(
        "\n{0} pairs of {1}, median (least to most): bare commits {2:.0f} a second ({3:.0f} to {4:.0f}), "
        "{5} {6:.0f} ({7:.0f} to {8:.0f}), {5} against bare commits {9:.2f} ({10:.2f} to {11:.2f})\n",
        kPairs, rounds, commit, commitLeast, commitMost, name, sent, sentLeast, sentMost, ratio, ratioLeast, ratioMost);
    if (const auto [p99, p99Least, p99Most] = spread(p99s); p99 > 0) {
      const auto [p50, p50Least, p50Most] = spread(p50s);
      fmt::print("  {0}: p50 {1:.2f} ms ({2:.2f} to {3:.2f}), p99 {4:.2f} ms ({5:.2f} to {6:.2f})\n", name, p50,
                 p50Least, p50Most, p99, p99Least, p99Most);
    }
    fmt::print("  ({0}: 8 connections over HTTP; bare commits: {1})\n\n", name, BareCommitWay());
  }

  /// Purchases beside bare commits, and beside them what HTTP alone costs: a request that reads one row.
  void Purchases() {
    SideBySide("purchases", [&](HttpConnection& connection, int n) {
      Send(connection, n % kPlayers, "POST", "/v1/economy/purchases/PURCHASE_TICKET");
    });
    SideBySide("balance reads", [&](HttpConnection& connection, int n) {
      Send(connection, n % kPlayers, "GET", "/v1/economy/balances");
    });
  }

  void GiveCoins() {
    _database.Write([&](Transaction& db) {
      for (const auto& player : _players) server::balances::Change(db, player.playerId, "COIN", 100'000, "bench", {});
    });
  }

  Cost Purchase(const char* name) {
    return Report(name, kPlayers * kRounds, [&](HttpConnection& connection, int n) {
      Send(connection, n % kPlayers, "POST", "/v1/economy/purchases/PURCHASE_TICKET");
    });
  }

  Cost TopTen(const char* name) {
    std::vector<Cost> rounds;
    for (int round = 0; round < kTopTenRounds; ++round) {
      rounds.push_back(Time(kPlayers * kRounds, [&](HttpConnection& connection, int n) {
        const Json top = Send(connection, n % kPlayers, "GET", "/v1/leaderboards/wins_global/scores?limit=10");
        if (top["results"].AsArray().size() != 10) throw std::runtime_error("The top ten is not ten.");
      }));
    }
    const auto median = [&](auto Cost::*figure) {
      std::ranges::sort(rounds, {}, figure);
      return std::array{rounds[rounds.size() / 2].*figure, rounds.front().*figure, rounds.back().*figure};
    };
    const auto [rate, leastRate, mostRate] = median(&Cost::rate);
    const auto [p50, leastP50, mostP50] = median(&Cost::p50);
    const auto [p99, leastP99, mostP99] = median(&Cost::p99);
    const Cost cost{p50, p99, rate};
    Print(name, cost);
    fmt::print("{0:<40}{1:>10}{2:>10}{3:>10}   (the median of {4} rounds of {5} calls)\n", "  least to most",
               fmt::format("{0:.0f}-{1:.0f}", leastRate, mostRate),
               fmt::format("{0:.2f}-{1:.2f}", leastP50.count(), mostP50.count()),
               fmt::format("{0:.1f}-{1:.1f}", leastP99.count(), mostP99.count()), kTopTenRounds, kPlayers * kRounds);
    return cost;
  }

  /// Settlements beside bare commits: in each round every player settles one match, begun before the round.
  void Settlements() {
    _database.Write([&](Transaction& db) {
      for (const auto& player : _players) {
        server::balances::Change(db, player.playerId, "TICKET", 2 * kPairs + 2, "bench", {});
      }
    });

    StartMatches();
    Report("settlement", kPlayers, Settle());
    // The database's own upkeep would analyse the boards soon after their first thousand scores, and its planner,
    // knowing nothing of them before, counts a rank's ties by reading the whole board.
    _database.Write([](Transaction& db) { db.Execute("ANALYZE"); });
    SideBySide("settlements", std::function<Cost()>([&] {
                 StartMatches();
                 return Time(kPlayers, Settle());
               }),
               fmt::format("rounds, {0} s of bare commits and {1} settlements", kRound.count(), kPlayers));
  }

  /// Opens a bot lobby for every player and enters its match, spending a ticket, as the game does.
  void StartMatches() {
    const CreateLobbyRequest lobby{.name = "Lobby", .data = {{"t", {"Bot"}}, {"ConfigKey", {"Default_Match"}}}};
    Drive(kPlayers, [&](HttpConnection& connection, int player) {
      const Json id = Send(connection, player, "POST", "/v1/lobbies", lobby)["id"];
      Send(connection, player, "POST", "/v1/functions/Module_Economy/StartMatch", Json::Object({{"lobbyId", id}}));
    });
  }

  /// Each player's newest match, won 4 to 2.
  Step Settle() {
    return [this, result = Json::Parse(R"({"matchState": {"CumulativeScore": [4, 2]}, "concedeId": -1})")](
               HttpConnection& connection, int player) {
      const Json paid = Send(connection, player, "POST", "/v1/functions/Module_Economy/EndMatch", result);
      if (paid[0]["Rewards"]["Currency"].AsArray().empty()) throw std::runtime_error("The match paid nothing.");
    };
  }

  /// Everybody whom a request can reach through a table: their account, tokens, wallet, ledger, collection and a
  /// score among 500 different ones, all ahead of the players who sign in.
  void Crowd() {
    const auto start = Stopwatch::now();
    _database.Write([](Transaction& db) {
      db.Execute(R"(WITH RECURSIVE crowd (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM crowd WHERE n < ?)
                    INSERT INTO players (id, name, created_at) SELECT 'crowd' || n, 'crowd' || n, n FROM crowd)",
                 kCrowd - kPlayers);
      const char* const fill[] = {
          R"(INSERT INTO sessions (token_hash, player_id) SELECT 's' || id, id FROM players WHERE id LIKE 'crowd%')",
          R"(INSERT INTO access_tokens (token_hash, player_id, expires_at)
             SELECT 'a' || id, id, 9000000000000 FROM players WHERE id LIKE 'crowd%')",
          R"(INSERT INTO balances (player_id, currency_id, balance)
             SELECT id, 'COIN', created_at % 5000 FROM players WHERE id LIKE 'crowd%')",
          R"(INSERT INTO balances (player_id, currency_id, balance)
             SELECT id, 'TICKET', 1 FROM players WHERE id LIKE 'crowd%')",
          R"(INSERT INTO ledger (player_id, entry, currency_id, amount, reason, happened_at)
             SELECT id, 1, 'COIN', created_at % 5000, 'crowd', created_at FROM players WHERE id LIKE 'crowd%')",
          R"(INSERT INTO inventory (player_id, id, definition_id, copies, details, version, acquired_at)
             SELECT id, 'card', 'PLAYER_CARD', 1, NULL, 1, created_at FROM players WHERE id LIKE 'crowd%')",
          R"(INSERT INTO scores (board, season, player_id, bucket, score, reached_at, metadata)
             SELECT 'wins_global', (SELECT MAX(season) FROM scores WHERE board = 'wins_global'), id, 0,
                    2 + created_at % 500, 0, '{}'
             FROM players WHERE id LIKE 'crowd%')",
          // The players who signed in have settled matches, and so scores among these.
          R"(INSERT INTO score_tallies (board, season, bucket, score, shard, players)
             SELECT board, season, bucket, score, 0, COUNT(*) FROM scores
             WHERE player_id LIKE 'crowd%' GROUP BY board, season, bucket, score
             ON CONFLICT (board, season, bucket, score, shard) DO UPDATE SET
               players = score_tallies.players + excluded.players)",
          // As the database's own upkeep would soon after, so that its planner knows the crowd is there.
          "ANALYZE",
      };
      for (const char* statement : fill) db.Execute(statement);
    });
    const Seconds took = Stopwatch::now() - start;
    fmt::print("\n{0} more players written in {1:.0f} s\n", kCrowd - kPlayers, took.count());
    // What is measured next is a crowded server at work, not the disk catching up with the writing, nor the first
    // reads of a changed database: so the writing is checkpointed first. PostgreSQL would still be spreading it over
    // minutes. SQLite would keep all of it, some 580 MB, in its log, through which every read looks, for as long as
    // its readers never all let go at once; a server whose players came one at a time keeps a log of at most 40 MB.
    if (IsPostgres()) {
      _database.Write([](Transaction& db) { db.Execute("CHECKPOINT"); });
    } else {
      _sqlite->Checkpoint();
    }
    ::sync();
    Drive(kPlayers, [&](HttpConnection& connection, int player) {
      Send(connection, player, "GET", "/v1/leaderboards/wins_global/scores?limit=10");
      Send(connection, player, "GET", "/v1/economy/balances");
    });
  }

  /// Books the matches over HTTP, as the game does, and plays them through the relay; then plays as many straight
  /// from device to device, which is what the relay adds to.
  void Relay() {
    std::vector<RelayAllocation> hosts(kMatches), guests(kMatches);
    const Json request = Json::Object({{"maxConnections", 1}, {"region", "bench"}});
    Drive(kMatches, [&](HttpConnection& connection, int match) {
      const int host = match % kPlayers, guest = (match + 1) % kPlayers;
      hosts[match] = Send(connection, host, "POST", "/v1/relay/allocations", request).As<RelayAllocation>();
      const std::string path = "/v1/relay/allocations/" + hosts[match].allocationId + "/join-code";
      const Json code = Send(connection, host, "GET", path.c_str());
      guests[match] = Send(connection, guest, "POST", "/v1/relay/join", code).As<RelayAllocation>();
    });

    const auto seat = [](const RelayAllocation& allocation) {
      return RelayServerData{
          {allocation.host, static_cast<std::uint16_t>(allocation.port)}, allocation.allocationId, allocation.key};
    };
    std::vector<DevicePair> relayed;
    for (int i = 0; i < kMatches; ++i) {
      relayed.push_back({std::make_unique<RelayTransport>(seat(hosts[i]), kDeviceTimeout),
                         std::make_unique<RelayTransport>(seat(guests[i]), kDeviceTimeout)});
    }
    fmt::print("\n{0} matches at once, each device sending 64 bytes ten times a second, for {1} s\n", kMatches,
               kMeasured.count());
    fmt::print("{0:<40}{1:>10}{2:>10}{3:>10}{4:>10}\n", "", "matches", "p50 ms", "p99 ms", "worst ms");
    const RelayLoadFigures through = LoadMatches(std::move(relayed), kPairing, kMeasured);
    ReportLoad("through the relay", through);
    std::vector<DevicePair> direct;
    for (int i = 0; i < kMatches; ++i) {
      auto host = UdpTransport::Listen({"127.0.0.1", 0}, 1, kDeviceTimeout);
      if (!host) throw std::runtime_error("No port is free on 127.0.0.1.");
      const std::uint16_t port = host->Port();
      direct.push_back({std::move(host), UdpTransport::Connect({"127.0.0.1", port}, kDeviceTimeout)});
    }
    const RelayLoadFigures straight = LoadMatches(std::move(direct), kPairing, kMeasured);
    ReportLoad("device to device", straight);
    fmt::print("added by the relay: {0:.2f} ms at p50, {1:.2f} ms at p99\n", (through.p50 - straight.p50).count(),
               (through.p99 - straight.p99).count());
  }

  bool IsPostgres() const { return _place.Location().starts_with("postgres"); }

  static void ReportLoad(const char* name, const RelayLoadFigures& figures) {
    fmt::print("{0:<40}{1:>10}{2:>10.2f}{3:>10.2f}{4:>10.1f}   ({5} messages timed, paired in {6:.1f} s)\n", name,
               figures.pairedMatches, figures.p50.count(), figures.p99.count(), figures.worst.count(),
               figures.delivered, figures.pairing.count());
  }

  Json Send(HttpConnection& connection, int player, const char* method, const char* path, const Json& body = {}) {
    const Reply reply = connection.Send(method, path, body, _players[player].accessToken).value();
    if (reply.status != 200) throw std::runtime_error(fmt::format("{0}: {1}", path, reply.body.Dump()));
    return reply.body;
  }

  /// Answers how long each step took.
  std::vector<Seconds> Drive(int steps, const Step& step, int threadCount = kConnections) {
    std::vector<Seconds> times(steps);
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i) {
      threads.emplace_back([&] {
        HttpConnection connection(_process.Port());
        for (int n; (n = next++) < steps;) {
          const auto start = Stopwatch::now();
          step(connection, n);
          times[n] = Stopwatch::now() - start;
        }
      });
    }
    threads.clear();
    return times;
  }

  /// Steps a second over one round.
  double Rate(const Step& step, int threadCount = kConnections) {
    const auto start = Stopwatch::now(), end = start + kRound;
    std::atomic<int> next = 0;
    {
      std::vector<std::jthread> threads;
      for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&] {
          HttpConnection connection(_process.Port());
          while (Stopwatch::now() < end) step(connection, next++);
        });
      }
    }
    return next / Seconds(Stopwatch::now() - start).count();
  }

  Cost Time(int steps, const Step& step, int threadCount = kConnections) {
    const auto start = Stopwatch::now();
    auto times = Drive(steps, step, threadCount);
    const Seconds total = Stopwatch::now() - start;
    std::ranges::sort(times);
    return {times[steps / 2], times[steps * 99 / 100], steps / total.count()};
  }

  static void Print(const char* name, const Cost& cost) {
    fmt::print("{0:<40}{1:>10.0f}{2:>10.2f}{3:>10.1f}\n", name, cost.rate, cost.p50.count(), cost.p99.count());
  }

  Cost Report(const char* name, int steps, const Step& step, int threadCount = kConnections) {
    const Cost cost = Time(steps, step, threadCount);
    Print(name, cost);
    return cost;
  }

  TestDatabase _place;
  // All of the load's devices are at this machine's one address.
  ServerProcess _process{{"--database", _place.Location(), "--rate-limit", "0", "--relay-per-address", "0"}};
  // The bench's own writing of the crowd runs far longer than a request of the server may.
  server::Database _database{_place.Location(), {.statement = 30min}};
  std::optional<SqliteFile> _sqlite = IsPostgres() ? std::nullopt : std::make_optional<SqliteFile>(_place.Location());
  std::vector<SignInReply> _players{kPlayers};
};

}  // namespace
}  // namespace marma::testing

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    marma::testing::Bench().Run(argc > 1 ? argv[1] : "");
  } catch (const std::exception& failure) {
    fmt::print(stderr, "The bench stopped: {0}\n", failure.what());
    return 1;
  }
}
