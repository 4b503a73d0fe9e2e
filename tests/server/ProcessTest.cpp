#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "server/store/Balances.h"
#include "server/store/Progress.h"
#include "tests/support/server/HttpConnection.h"
#include "tests/support/server/ServerProcess.h"

namespace marma::testing {
namespace {

using server::Transaction;

TEST(ServerProcess, ABadOptionStopsTheStartAndIsNamed) {
  const TestDatabase database;
  const TemporaryFolder empty;
  const ServerProcess first({"--database", database.Location()});
  const std::string taken = "127.0.0.1:" + std::to_string(first.Port());
  const std::pair<std::string, std::string> cases[] = {
      {"--listen", "nowhere"},
      {"--listen", taken},
      {"--relay", "1.2.3.4:99999"},
      {"--relay-threads", "0"},
      {"--relay-per-address", "-1"},
      {"--announce-relay", "1.2.3.4:0"},
      {"--content", empty.Path()},
      {"--rate-limit", "-1"},
      {"--connections-per-address", "-1"},
      {"--turbo", "on"},
      {"--database", "/no/such/folder/marma.sqlite"},
  };
  for (const auto& [option, value] : cases) {
    std::vector arguments{option, value};
    if (option != "--database") arguments.insert(arguments.end(), {"--database", database.Location()});
    ServerProcess process(arguments);
    ASSERT_EQ(process.Port(), 0) << option;
    EXPECT_GT(process.Wait(), 0);
    EXPECT_THAT(process.Output(), AnyOf(HasSubstr(option), HasSubstr(value)));
  }
}

TEST(ServerProcess, TermFinishesARequestThatHasBegun) {
  const TestDatabase database;
  ServerProcess process({"--database", database.Location()});
  HttpConnection idle(process.Port());
  std::optional<HttpConnection> busy(process.Port());
  ASSERT_EQ(busy->Send("GET", "/healthz").value().status, 200);
  busy->Write("POST /v1/auth/anonymous HTTP/1.1\r\nContent-Length: 2\r\n\r\n{");

  process.Signal(SIGTERM);
  EXPECT_FALSE(idle.Read());
  busy->Write("}");
  EXPECT_EQ(busy->Read().value().status, 200);
  busy.reset();
  EXPECT_EQ(process.Wait(), 0);
}

TEST(ServerProcess, GoesWithAProgramThatAborts) {
  const TestDatabase database;
  std::array<int, 2> ends;
  ASSERT_EQ(pipe(ends.data()), 0);
  const pid_t program = fork();
  if (program == 0) {
    const ServerProcess server({"--database", database.Location()});
    const std::uint16_t port = server.Port();
    std::ignore = write(ends[1], &port, sizeof port);
    std::abort();  // as a program does that dies of an error it does not catch, with no destructor run
  }
  close(ends[1]);
  std::uint16_t port = 0;
  ASSERT_EQ(read(ends[0], &port, sizeof port), sizeof port);
  close(ends[0]);
  ASSERT_NE(port, 0);
  int status = 0;
  ASSERT_EQ(waitpid(program, &status, 0), program);
  ASSERT_TRUE(WIFSIGNALED(status));

  bool answered = true;
  for (const auto end = std::chrono::steady_clock::now() + 5s; answered && std::chrono::steady_clock::now() < end;) {
    answered = HttpConnection(port).Send("GET", "/healthz").has_value();
    if (answered) std::this_thread::sleep_for(20ms);
  }
  EXPECT_FALSE(answered) << "the server outlived the program that started it";
}

/// A player who buys tickets as fast as the server sells them.
struct Shopper {
  static constexpr int kFortune = 1'000'000'000;

  void BuyUntilCutOff(std::uint16_t port, std::atomic<int>& sales) {
    HttpConnection connection(port);
    while (const auto reply =
               connection.Send("POST", "/v1/economy/purchases/PURCHASE_TICKET", {}, account.accessToken)) {
      ++sales;
      ASSERT_EQ(reply->status, 200) << reply->body.Dump();
      ++acknowledged;
    }
  }

  SignInReply account;
  int acknowledged = 0;
};

TEST(ServerProcess, KilledUnderLoadItLosesNothingThatItAcknowledged) {
  const TestDatabase place;
  const std::vector<std::string> arguments{"--database", place.Location(), "--rate-limit", "0"};
  std::optional<ServerProcess> process(arguments);
  // Opened only for each look, so that every restart has to recover the database by itself.
  const auto transact = [&](const server::Database::Work& work) { server::Database(place.Location()).Write(work); };

  std::array<Shopper, 6> shoppers;
  for (Shopper& shopper : shoppers) {
    shopper.account = HttpConnection(process->Port()).Send("POST", "/v1/auth/anonymous").value().body.As<SignInReply>();
    transact([&](Transaction& db) {
      server::balances::Change(db, shopper.account.playerId, "COIN", Shopper::kFortune, "test", {});
    });
  }

  Random random(7);
  for (int round = 0; round < 12; ++round) {
    {
      std::atomic<int> sales = 0;
      std::vector<std::jthread> threads;
      for (Shopper& shopper : shoppers) threads.emplace_back([&] { shopper.BuyUntilCutOff(process->Port(), sales); });
      for (const int enough = random.Range(20, 80); sales < enough && !HasFailure();) std::this_thread::sleep_for(1ms);
      process->Signal(SIGKILL);
    }
    process.emplace(arguments);
    ASSERT_NE(process->Port(), 0) << process->Output();

    transact([&](Transaction& db) {
      for (Shopper& shopper : shoppers) {
        const std::string& id = shopper.account.playerId;
        db.Lock("player", id);  // PostgreSQL may still be finishing the dead server's last commit.
        const auto rows = [&](const char* currency) {
          return *db.One<int>("SELECT COUNT(*) FROM ledger WHERE player_id = ? AND currency_id = ? AND reason = ?", id,
                              currency, "purchase PURCHASE_TICKET");
        };
        // The one request that was under way may have gone either way, but never half way.
        EXPECT_THAT(rows("COIN") - shopper.acknowledged, AnyOf(0, 1));
        EXPECT_EQ(rows("TICKET"), rows("COIN"));
        shopper.acknowledged = rows("COIN");
        for (const auto& [currency, balance] : server::progress::FindWallet(db, id).balances) {
          EXPECT_EQ(db.One<int>("SELECT SUM(amount) FROM ledger WHERE player_id = ? AND currency_id = ?", id, currency),
                    balance);
        }
      }
    });
  }
}

}  // namespace
}  // namespace marma::testing
