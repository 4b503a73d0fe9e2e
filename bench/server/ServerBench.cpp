// Puts a real marma-server under load on loopback and reports what it manages. Set MARMA_TEST_POSTGRES, or run it under
// tools/with-postgres, to measure PostgreSQL instead of SQLite.

#include <thread>

#include "server/store/Balances.h"
#include "tests/support/server/HttpConnection.h"
#include "tests/support/server/ServerProcess.h"

namespace marma::testing {
namespace {

using server::Transaction;
using Stopwatch = std::chrono::steady_clock;

constexpr int kConnections = 8;
constexpr int kPlayers = 2000;
constexpr int kCrowd = 1'000'000;

/// One request of the player with that number, on that connection.
using Step = std::function<void(HttpConnection&, int player)>;

class Bench {
 public:
  void Run() {
    fmt::print("Idle server: {0:.1f} MB resident\n", _process.ResidentMegabytes());
    fmt::print("{0}, {1} connections\n\n", _place.Location().starts_with("postgres") ? "PostgreSQL" : "SQLite",
               kConnections);
    fmt::print("{0:<36}{1:>12}{2:>10}\n", "", "a second", "p99 ms");
    BareCommit();
    SignIn();
    Purchase();
    Settlement();
    CrowdedLeaderboard();
  }

 private:
  void BareCommit() {
    _database.Write([](Transaction& db) { db.Execute("CREATE TABLE bare (n INTEGER)"); });
    Report("bare commit of one row", [&](HttpConnection&, int n) {
      _database.Write([n](Transaction& db) { db.Execute("INSERT INTO bare VALUES (?)", n); });
    });
  }

  void SignIn() {
    Report("sign-in of a new player", [&](HttpConnection& connection, int player) {
      _players[player] = Send(connection, player, "POST", "/v1/auth/anonymous").As<SignInReply>();
    });
  }

  void Purchase() {
    _database.Write([&](Transaction& db) {
      for (const auto& player : _players) server::balances::Change(db, player.playerId, "COIN", 100'000, "bench", {});
    });
    Report("purchase", [&](HttpConnection& connection, int player) {
      Send(connection, player, "POST", "/v1/economy/purchases/PURCHASE_TICKET");
    });
  }

  void Settlement() {
    const CreateLobbyRequest lobby{.name = "Lobby", .data = {{"t", {"Bot"}}, {"ConfigKey", {"Default_Match"}}}};
    Drive([&](HttpConnection& connection, int player) {
      const Json id = Send(connection, player, "POST", "/v1/lobbies", lobby)["id"];
      Send(connection, player, "POST", "/v1/functions/Module_Economy/StartMatch", Json::Object({{"lobbyId", id}}));
    });
    const Json result = Json::Parse(R"({"matchState": {"CumulativeScore": [4, 2]}, "concedeId": -1})");
    Report("settlement", [&](HttpConnection& connection, int player) {
      const Json paid = Send(connection, player, "POST", "/v1/functions/Module_Economy/EndMatch", result);
      if (paid[0]["Rewards"]["Currency"].AsArray().empty()) throw std::runtime_error("The match paid nothing.");
    });
  }

  /// A million players with 500 different scores, all ahead of ours.
  void CrowdedLeaderboard() {
    _database.Write([](Transaction& db) {
      db.Execute(R"(WITH RECURSIVE crowd (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM crowd WHERE n < ?)
                    INSERT INTO players (id, created_at) SELECT 'crowd' || n, n FROM crowd)",
                 kCrowd);
      db.Execute(R"(INSERT INTO scores (board, season, player_id, bucket, score, reached_at, metadata)
                    SELECT 'wins_global', (SELECT MAX(season) FROM scores WHERE board = 'wins_global'), id, 0,
                           2 + created_at % 500, 0, '{}'
                    FROM players WHERE id LIKE 'crowd%')");
      db.Execute(R"(INSERT INTO score_tallies SELECT board, season, bucket, score, COUNT(*) FROM scores
                    WHERE player_id LIKE 'crowd%' GROUP BY board, season, bucket, score)");
      db.Execute("ANALYZE");
    });
    Report("top ten of a million", [&](HttpConnection& connection, int player) {
      Send(connection, player, "GET", "/v1/leaderboards/wins_global/scores?limit=10");
    });
    Report("own rank behind a million", [&](HttpConnection& connection, int player) {
      Send(connection, player, "GET", "/v1/leaderboards/wins_global/scores/me");
    });
  }

  Json Send(HttpConnection& connection, int player, const char* method, const char* path, const Json& body = {}) {
    const Reply reply = connection.Send(method, path, body, _players[player].accessToken).value();
    if (reply.status != 200) throw std::runtime_error(fmt::format("{0}: {1}", path, reply.body.Dump()));
    return reply.body;
  }

  /// Answers how long each step took.
  std::vector<Seconds> Drive(const Step& step) {
    std::vector<Seconds> times(kPlayers);
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kConnections; ++i) {
      threads.emplace_back([&] {
        HttpConnection connection(_process.Port());
        for (int player; (player = next++) < kPlayers;) {
          const auto start = Stopwatch::now();
          step(connection, player);
          times[player] = Stopwatch::now() - start;
        }
      });
    }
    threads.clear();
    return times;
  }

  void Report(const char* name, const Step& step) {
    const auto start = Stopwatch::now();
    auto times = Drive(step);
    const Seconds total = Stopwatch::now() - start;
    std::ranges::sort(times);
    fmt::print("{0:<36}{1:>12.0f}{2:>10.1f}\n", name, kPlayers / total.count(),
               times[kPlayers * 99 / 100].count() * 1000);
  }

  TestDatabase _place;
  ServerProcess _process{{"--database", _place.Location(), "--rate-limit", "0"}};
  server::Database _database{_place.Location()};
  std::vector<SignInReply> _players{kPlayers};
};

}  // namespace
}  // namespace marma::testing

int main() {
  marma::testing::Bench().Run();
}
