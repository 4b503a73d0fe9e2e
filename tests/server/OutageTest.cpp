#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/core/Paths.h"
#include "server/store/Balances.h"
#include "server/store/Progress.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

namespace fs = std::filesystem;
using server::Transaction;

/// A PostgreSQL of its own, made by the same script as the one that the tests share, so that stopping it stops no
/// other test. While it lives, the tests' databases are made in it.
class PrivatePostgres {
 public:
  PrivatePostgres() {
    std::array<int, 2> input, output;
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    _stayOpen = input[1];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string script = fs::canonical(ContentPath()).parent_path() / "tools/with-postgres";
    // It runs until its input closes, which happens also when this process dies.
    std::vector<std::string> arguments{script, "sh", "-c", "echo \"$MARMA_TEST_POSTGRES\"; exec cat >/dev/null"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&_script, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    if (error != 0) throw std::runtime_error("cannot start " + script);
    for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';) _url += letter;
    close(output[0]);
    if (_url.empty()) throw std::runtime_error("no PostgreSQL of its own");

    const char* shared = std::getenv("MARMA_TEST_POSTGRES");
    _shared = shared ? shared : "";
    setenv("MARMA_TEST_POSTGRES", _url.c_str(), 1);
  }

  ~PrivatePostgres() {
    setenv("MARMA_TEST_POSTGRES", _shared.c_str(), 1);
    close(_stayOpen);
    waitpid(_script, nullptr, 0);
  }

  /// Its server and every process that the server has started.
  std::vector<pid_t> Processes() const {
    const std::string folder = _url.substr(_url.find("host=") + 5);
    pid_t server = 0;
    std::ifstream(folder + "/data/postmaster.pid") >> server;
    std::vector<pid_t> processes{server};
    DIR* all = opendir("/proc");
    while (const dirent* entry = readdir(all)) {
      const pid_t pid = std::atoi(entry->d_name);
      std::ifstream status(fmt::format("/proc/{0}/stat", pid));
      std::string line;
      if (pid == 0 || !std::getline(status, line)) continue;
      // The parent comes after the name in brackets and the state.
      if (std::atoi(line.c_str() + line.rfind(')') + 4) == server) processes.push_back(pid);
    }
    closedir(all);
    return processes;
  }

 private:
  pid_t _script = 0;
  int _stayOpen = -1;
  std::string _url;
  std::string _shared;
};

/// Stops every process of a PostgreSQL until it ends, and in any case after `longest`: a watchman of its own, which
/// only sleeps and sends signals, goes on even should this test crash.
class Freeze {
 public:
  Freeze(std::vector<pid_t> processes, std::chrono::seconds longest) : _processes(std::move(processes)) {
    // Its server first, so that it starts no more.
    for (const pid_t pid : _processes) kill(pid, SIGSTOP);
    _watchman = fork();
    if (_watchman == 0) {
      const timespec wait{.tv_sec = longest.count()};
      nanosleep(&wait, nullptr);
      Thaw();
      _exit(0);
    }
  }

  ~Freeze() {
    Thaw();
    kill(_watchman, SIGKILL);
    waitpid(_watchman, nullptr, 0);
  }

 private:
  void Thaw() const {
    for (const pid_t pid : _processes) kill(pid, SIGCONT);
  }

  std::vector<pid_t> _processes;
  pid_t _watchman = 0;
};

/// A player who buys tickets as fast as the server sells them, and waits a moment when it is told to.
struct Shopper {
  void Shop(const std::stop_token& closed) {
    while (!closed.stop_requested()) {
      const Reply reply = player.Send("POST", "/v1/economy/purchases/PURCHASE_TICKET");
      if (reply.status == 200) {
        ++acknowledged;
      } else if (reply.status == 503 && reply.body["retryAfter"].As<int>() > 0) {
        ++unavailable;
        std::this_thread::sleep_for(10ms);
      } else {
        ADD_FAILURE() << reply.status << " " << reply.body.Dump();
        return;
      }
    }
  }

  TestPlayer player;
  std::atomic<int> acknowledged = 0;
  std::atomic<int> unavailable = 0;
};

/// Waits, for a while at most, until it holds.
bool Eventually(const std::function<bool()>& holds) {
  for (int i = 0; i < 3000; ++i, std::this_thread::sleep_for(10ms)) {
    if (holds()) return true;
  }
  return false;
}

TEST(Outage, AStoppedPostgresIsAnsweredAtOnceAndLosesNothing) {
  if (!std::getenv("MARMA_TEST_POSTGRES")) GTEST_SKIP() << "SQLite is in this process and cannot stop";
  const PrivatePostgres postgres;
  TestServer server(
      [](server::Options& options) { options.databaseTimeouts = {.connect = 2s, .statement = 1s, .lock = 1s}; });
  std::vector<std::unique_ptr<Shopper>> shoppers;
  for (int i = 0; i < 4; ++i) {
    shoppers.push_back(std::make_unique<Shopper>(server.NewPlayer()));
    server.Transact([&](Transaction& db) {
      server::balances::Change(db, shoppers.back()->player.id, "COIN", 1'000'000'000, "test", {});
    });
  }
  const auto everyShopper = [&](const std::function<bool(const Shopper&)>& holds) {
    return Eventually(
        [&] { return std::ranges::all_of(shoppers, [&](const auto& shopper) { return holds(*shopper); }); });
  };
  const auto health = [&] { return server.Backend().Handle({"GET", "/healthz"}); };

  std::vector<std::jthread> shopping;
  for (auto& shopper : shoppers) {
    shopping.emplace_back([&shopper = *shopper](const std::stop_token& closed) { shopper.Shop(closed); });
  }
  ASSERT_TRUE(everyShopper([](const Shopper& shopper) { return shopper.acknowledged >= 5; }));
  {
    const Freeze frozen(postgres.Processes(), 30s);
    // Were it to wait for PostgreSQL, it would hear only when the watchman thaws it, and then that all is well.
    const auto response = health();
    EXPECT_EQ(response.status, 503) << response.body;
    EXPECT_GT(response.retryAfter, 0s);
    EXPECT_TRUE(everyShopper([](const Shopper& shopper) { return shopper.unavailable > 0; }));
    // Long enough for the server to look again, more than once, whether PostgreSQL is back.
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(health().status, 503);
  }
  EXPECT_TRUE(Eventually([&] { return health().status == 200; }));
  std::vector<int> before;
  for (const auto& shopper : shoppers) before.push_back(shopper->acknowledged);
  for (std::size_t i = 0; i < shoppers.size(); ++i) {
    EXPECT_TRUE(Eventually([&] { return shoppers[i]->acknowledged >= before[i] + 5; }));
  }
  shopping.clear();

  server.Transact([&](Transaction& db) {
    for (const auto& shopper : shoppers) {
      const std::string& id = shopper->player.id;
      const auto sales = [&](const char* currency) {
        return *db.One<int>("SELECT COUNT(*) FROM ledger WHERE player_id = ? AND currency_id = ? AND reason = ?", id,
                            currency, "purchase PURCHASE_TICKET");
      };
      // Every sale acknowledged was made; of those refused, only one whose commit was under way may have been.
      EXPECT_GE(sales("COIN"), shopper->acknowledged);
      EXPECT_LE(sales("COIN"), shopper->acknowledged + shopper->unavailable);
      EXPECT_EQ(sales("TICKET"), sales("COIN"));
      for (const auto& [currency, balance] : server::progress::FindWallet(db, id).balances) {
        EXPECT_EQ(db.One<int>("SELECT SUM(amount) FROM ledger WHERE player_id = ? AND currency_id = ?", id, currency),
                  balance);
      }
    }
  });
}

TEST(Outage, AnSqliteThatAnotherProcessHoldsIsAnsweredAsUnavailable) {
  if (std::getenv("MARMA_TEST_POSTGRES")) GTEST_SKIP() << "only SQLite is shared with other processes by its file";
  std::string location;
  TestServer server([&](server::Options& options) {
    options.databaseTimeouts.statement = 200ms;
    location = options.database;
  });
  const auto player = server.NewPlayer();
  // As a shell or a second server on the same file would, holding its one writer for longer than the server waits;
  // meanwhile writes come alone and together.
  server::Database other(location);
  std::vector<server::Response> replies(4);
  other.Write([&](Transaction& db) {
    db.Execute("UPDATE players SET created_at = created_at");
    const auto save = [&](server::Response& reply) {
      reply =
          server.Backend().Handle({"PUT", "/v1/storage/PlayerData", R"({"name":"a"})", "Bearer " + player.accessToken});
    };
    save(replies[0]);
    std::vector<std::jthread> together;
    for (std::size_t i = 1; i < replies.size(); ++i) together.emplace_back(save, std::ref(replies[i]));
  });
  for (const auto& reply : replies) {
    EXPECT_EQ(reply.status, 503) << reply.body;
    EXPECT_EQ(reply.retryAfter, 2s);
  }
  EXPECT_EQ(player.Send("PUT", "/v1/storage/PlayerData", Json::Object({{"name", "b"}})).status, 200);
}

}  // namespace
}  // namespace marma::testing
