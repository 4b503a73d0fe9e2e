/*
 * Runs the transaction layer against a real database, SQLite or PostgreSQL according to the
 * location that the test place gives. Work goes in as callables to Write and Read, and a callable
 * or statement that throws must leave nothing behind. The fixture starts with an empty table t,
 * and since most inserts set n to 1, the sum of n tells how many writes landed. Threads, a second
 * Database on the same place and short sleeps bring about the overlaps that the tests of shared
 * commits and locks need. The last tests cover migrations, among them one that is undone by hand
 * and run again.
 */
#include <algorithm>
#include <cctype>
#include <future>
#include <thread>

#include "server/store/Database.h"
#include "server/store/Migrations.h"
#include "tests/support/server/TestDatabase.h"

namespace marma::testing {
namespace {

using namespace server;

class DatabaseTest : public Test {
 protected:
  // The statement has no IF NOT EXISTS, so each test needs a place without a table t. The primary
  // key on name is what later tests violate when they want a statement to fail.
  DatabaseTest() {
    database.Write([](Transaction& db) { db.Execute("CREATE TABLE t (name TEXT PRIMARY KEY, n BIGINT, note TEXT)"); });
  }

  // Reads in a transaction of its own, so it counts committed rows. SUM over no rows is NULL,
  // which COALESCE turns into 0, and an aggregate without GROUP BY gives one row even then, so the
  // dereference finds a value.
  int Sum() {
    int sum = 0;
    database.Read([&](Transaction& db) { sum = *db.One<int>("SELECT COALESCE(SUM(n), 0) FROM t"); });
    return sum;
  }

  // Any location that doesn't begin with "postgres" counts as SQLite.
  bool OnSqlite() const { return !place.Location().starts_with("postgres"); }

  /// Calls `write(i)` for each i below `count`, each from a thread of its own, while another write holds SQLite's
  /// writer, so that all of them wait for it together. Answers what each threw.
  std::vector<std::exception_ptr> Together(int count, const std::function<void(int)>& write) {
    std::promise<void> holding;
    const std::jthread holder([&] {
      database.Write([&](Transaction&) {
        // Set from inside the write, so the writers below start when the holder already has its
        // transaction.
        holding.set_value();
        // Long enough for the other threads to start and queue up behind this write.
        std::this_thread::sleep_for(200ms);
      });
    });
    holding.get_future().wait();
    // Sized before any thread starts: each thread then fills its own slot, and with no slot shared
    // and no reallocation they need no lock.
    std::vector<std::exception_ptr> failures(count);
    std::vector<std::jthread> writers;
    for (int i = 0; i < count; ++i) {
      // i is copied because the loop goes on changing it while the thread runs.
      writers.emplace_back([&, i] {
        try {
          write(i);
        } catch (...) {
          failures[i] = std::current_exception();
        }
      });
    }
    return failures;
  }

  // The name is the primary key, so callers must pass numbers not used before in the same test.
  static void Insert(Transaction& db, int i) { db.Execute("INSERT INTO t (name, n) VALUES (?, 1)", std::to_string(i)); }

  /// The bytes in SQLite's log, which grows by the pages that each commit changed.
  std::uintmax_t LogSize() const { return std::filesystem::file_size(place.Location() + "-wal"); }

  // Declared before the database, which is built from its location. Members are destroyed in
  // reverse, so the database is closed before its place goes away.
  TestDatabase place;
  Database database{place.Location()};
};

TEST_F(DatabaseTest, ValuesComeBackAsTheyWentIn) {
  using Row = std::tuple<std::string, std::int64_t, std::optional<std::string>>;
  // A text that looks like SQL and holds placeholders, a number too large for 32 bits, text
  // outside ASCII, and a null note beside an empty one, which must stay different from it.
  const std::vector<Row> rows{{"'); DROP TABLE t; -- ? :p0", -5, std::nullopt}, {"b", 1LL << 60, ""}, {"مرمى", 0, "x"}};
  database.Write([&](Transaction& db) {
    for (const auto& [name, n, note] : rows) EXPECT_EQ(db.Execute("INSERT INTO t VALUES (?, ?, ?)", name, n, note), 1);
    EXPECT_THAT((db.All<std::string, std::int64_t, std::optional<std::string>>("SELECT name, n, note FROM t")),
                UnorderedElementsAreArray(rows));
    // The rows with -5 and 0 are below 1, so two change. After that every n is at least 1, and the
    // same update changes none.
    EXPECT_EQ(db.Execute("UPDATE t SET n = 1 WHERE n < ?", 1), 2);
    EXPECT_EQ(db.Execute("UPDATE t SET n = 1 WHERE n < ?", 1), 0);
    // The update above raised this row's n from 0 to 1, and RETURNING hands that back. The second
    // delete finds no row, which comes back as nullopt, not as an error.
    EXPECT_EQ(db.One<int>("DELETE FROM t WHERE name = ? RETURNING n", "مرمى"), 1);
    EXPECT_EQ(db.One<int>("DELETE FROM t WHERE name = ? RETURNING n", "مرمى"), std::nullopt);
  });
}

TEST_F(DatabaseTest, AFailedTransactionLeavesNothingAndTheNextOneWorks) {
  const auto insert = [](Transaction& db) { db.Execute("INSERT INTO t (name, n) VALUES (?, 1)", "a"); };
  // The second insert breaks the primary key, and the first, which had succeeded, must go with it.
  EXPECT_ANY_THROW(database.Write([&](Transaction& db) {
    insert(db);
    insert(db);
  }));
  EXPECT_EQ(Sum(), 0);
  // The same name goes in now, which it could not if the failed transaction had left its row.
  database.Write(insert);
  EXPECT_EQ(Sum(), 1);
}

TEST_F(DatabaseTest, StatementsThatWaitKeepTheirValuesAndOrderAndAreSeenByTheNextRead) {
  using Row = std::tuple<std::string, std::int64_t, std::optional<std::string>>;
  // Quotes, backslashes and placeholders inside the values would show any mistake in how queued
  // values are escaped or numbered.
  const std::vector<Row> rows{
      {R"(o'\'); DROP TABLE t; -- ? $1)", -(1LL << 62), std::nullopt}, {"مرمى", 1LL << 60, R"(\'' ?)"}, {"", 0, ""}};
  const auto all = [](Transaction& db) {
    return db.All<std::string, std::int64_t, std::optional<std::string>>("SELECT name, n, note FROM t");
  };
  database.Write([&](Transaction& db) {
    for (const auto& [name, n, note] : rows) db.Later("INSERT INTO t VALUES (?, ?, ?)", name, n, note);
    // A read in the same transaction must first let the queued inserts take effect.
    EXPECT_THAT(all(db), UnorderedElementsAreArray(rows));
    // Each sees what the one before it did.
    db.Later("UPDATE t SET n = n + 1 WHERE name = ?", "");
    // Depends on the order: the row with the empty name goes from n 0 to 1, and then its note
    // becomes "1". Run the other way round, the note would be "0".
    db.Later("UPDATE t SET note = CAST(n AS TEXT) WHERE name = ?", "");
  });
  std::vector<Row> committed = rows;
  committed.back() = {"", 1, "1"};
  database.Read([&](Transaction& db) { EXPECT_THAT(all(db), UnorderedElementsAreArray(committed)); });
}

TEST_F(DatabaseTest, AStatementThatWaitsAndFailsUndoesItsWholeTransaction) {
  const auto insert = [](Transaction& db, const char* name) {
    db.Later("INSERT INTO t (name, n) VALUES (?, 1)", name);
  };
  // It fails at the commit, or at the next statement.
  EXPECT_ANY_THROW(database.Write([&](Transaction& db) {
    db.Execute("INSERT INTO t (name, n) VALUES ('a', 1)");
    // Nothing follows this duplicate inside the work, so its error has to come out of Write
    // itself.
    insert(db, "a");
  }));
  EXPECT_ANY_THROW(database.Write([&](Transaction& db) {
    insert(db, "b");
    insert(db, "b");
    // This read makes the queued duplicates count. It must throw, so the line after it is reached
    // when the error was lost.
    db.One<int>("SELECT COUNT(*) FROM t");
    ADD_FAILURE() << "the read after a failed statement went through";
  }));
  EXPECT_EQ(Sum(), 0);
  // The same statement again, on the connections that failed.
  database.Write([&](Transaction& db) { insert(db, "a"); });
  database.Write([&](Transaction& db) { insert(db, "b"); });
  EXPECT_EQ(Sum(), 2);
}

TEST_F(DatabaseTest, WritesThatWaitTogetherAllLandEachCommittedBeforeItsWriterHears) {
  constexpr int kWrites = 40;
  const auto before = OnSqlite() ? LogSize() : 0;
  // These four go one after another, each with its own commit, to measure what separate commits
  // add to the log. Their names, 40 to 43, stay clear of the 0 to 39 used below.
  for (int i = kWrites; i < kWrites + 4; ++i) database.Write([i](Transaction& db) { Insert(db, i); });
  const auto fourCommits = OnSqlite() ? LogSize() - before : 0;

  const auto failures = Together(kWrites, [&](int i) {
    database.Write([i](Transaction& db) { Insert(db, i); });
    // Read on a connection of its own, which sees only what was committed.
    database.Read(
        [&](Transaction& db) { EXPECT_EQ(db.One<int>("SELECT n FROM t WHERE name = ?", std::to_string(i)), 1) << i; });
  });
  EXPECT_THAT(failures, Each(IsNull()));
  EXPECT_EQ(Sum(), kWrites + 4);
  // The writes shared their commits: forty wrote less to the log than four one after another.
  if (OnSqlite()) {
    // What remains after the subtraction is the growth caused by the forty writes. With a commit
    // each they would have added about ten times fourCommits.
    EXPECT_LT(LogSize() - before - fourCommits, fourCommits);
  }
}

TEST_F(DatabaseTest, AWriteThatFailsAmongOthersWaitingLeavesNoTraceAndFailsAlone) {
  // How each kind of failure ends: a write's own error, a statement that the database refuses, one after which SQLite
  // has rolled the whole transaction back, and a commit that fails. On SQLite the writes share one transaction; on
  // PostgreSQL each has its own, and must fail as alone.
  database.Write([](Transaction& db) {
    // Its n is 0, so the row collides with later inserts without changing the sum.
    db.Execute("INSERT INTO t (name, n) VALUES ('taken', 0)");
    // The check is deferred, so inserting a child without a parent succeeds as a statement and
    // fails at the commit.
    db.Execute("CREATE TABLE child (parent TEXT REFERENCES t (name) DEFERRABLE INITIALLY DEFERRED)");
  });
  std::vector<std::pair<const char*, std::function<void(Transaction&)>>> failing{
      {"its own error", [](Transaction&) { throw std::runtime_error("its own error"); }},
      {"unique", [](Transaction& db) { db.Execute("INSERT INTO t (name, n) VALUES ('taken', 1)"); }},
      {"foreign key", [](Transaction& db) { db.Execute("INSERT INTO child VALUES ('nobody')"); }},
  };
  // INSERT OR ROLLBACK is SQLite's own syntax.
  if (OnSqlite()) {
    failing.emplace_back(
        "unique", [](Transaction& db) { db.Execute("INSERT OR ROLLBACK INTO t (name, n) VALUES ('taken', 1)"); });
  }
  // The two databases write their messages in different case, so they are compared in lower case.
  // The letters pass as unsigned char because std::tolower is undefined for negative values.
  const auto lowered = [](const std::exception& error) {
    std::string what = error.what();
    std::ranges::transform(what, what.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return what;
  };
  constexpr int kWrites = 9, kFailing = 4;
  int landed = 0;
  for (const auto& [error, fail] : failing) {
    SCOPED_TRACE(error);
    // Keeps names apart between rounds: landed is 0, 8, 16, 24, so the rounds start at 0, 800,
    // 1600 and 2400 and use nine names each.
    const int first = landed * 100;
    const auto failures = Together(kWrites, [&](int i) {
      database.Write([&, i](Transaction& db) {
        // Comes before the failure, so the failing write has a row of its own that must vanish.
        Insert(db, first + i);
        if (i == kFailing) fail(db);
      });
    });
    for (int i = 0; i < kWrites; ++i) {
      if (i == kFailing) {
        EXPECT_THAT([&] { std::rethrow_exception(failures[i]); },
                    Throws<std::exception>(ResultOf(lowered, HasSubstr(error))));
      } else {
        EXPECT_EQ(failures[i], nullptr) << i;
      }
    }
    // Eight of nine land in each round, whichever way the ninth failed.
    landed += kWrites - 1;
    EXPECT_EQ(Sum(), landed);
  }
  database.Read([](Transaction& db) { EXPECT_EQ(db.One<int>("SELECT COUNT(*) FROM child"), 0); });
}

/// SQLite's log is its own, so this is an SQLite file whichever database the other tests are given.
TEST(SqliteDatabase, WhatIsCommittedIsWrittenBackIntoTheFileSoonAfter) {
  // Declared before the database, so the database is closed before the folder is destroyed.
  const TemporaryFolder folder;
  const std::string file = (folder.Path() / "marma.sqlite").string();
  Database database(file);
  database.Write([](Transaction& db) { db.Execute("CREATE TABLE t (name TEXT PRIMARY KEY, n BIGINT, note TEXT)"); });
  // Measures the main file alone. Committed pages that are still in the log don't count.
  const auto fileSize = [&] { return std::filesystem::file_size(file); };
  const auto before = fileSize();
  database.Write([](Transaction& db) {
    // The hex of 500 zero bytes is 1000 characters, so a thousand rows carry about a million bytes
    // of notes. That is where the growth expected below comes from.
    db.Execute(R"(INSERT INTO t (name, n, note)
                  WITH RECURSIVE k (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1000)
                  SELECT 'r' || i, 0, hex(zeroblob(500)) FROM k)");
  });
  // Far fewer pages than make the writer write them back itself.
  for (const auto deadline = std::chrono::steady_clock::now() + 5s;
       fileSize() < before + 1'000'000 && std::chrono::steady_clock::now() < deadline;) {
    // Polls for up to five seconds, and goes on as soon as the file has grown.
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_GE(fileSize(), before + 1'000'000);
}

TEST_F(DatabaseTest, AStatementThatCannotBePreparedFailsItsTransactionAndThoseAfterItAreTriedAgain) {
  const auto insert = [](Transaction& db) { db.Later("INSERT INTO t (name, n) VALUES ('a', 1)"); };
  EXPECT_ANY_THROW(database.Write([&](Transaction& db) {
    // The table doesn't exist, so this fails before it could run, and the valid insert queued
    // behind it must not land either.
    db.Later("INSERT INTO nowhere VALUES (1)");
    insert(db);
  }));
  EXPECT_EQ(Sum(), 0);
  // The text of the insert is the same as before, so this fails if the connection wrongly takes it
  // for already prepared.
  database.Write(insert);
  EXPECT_EQ(Sum(), 1);
}

TEST_F(DatabaseTest, WorkRefusedBeforeItsWaitingStatementsAreSentLeavesTheirConnectionWhole) {
  // Refused after asking for a lock and queueing a write, before anything has gone to the database.
  const auto refused = [](Transaction& db) {
    db.Lock("player", "a");
    db.Later("INSERT INTO t (name, n) VALUES ('r', 1)");
    throw std::runtime_error("refused");
  };
  EXPECT_THROW(database.Write(refused), std::runtime_error);
  // The same refusal, but with the lock named in the call to Write and not asked for inside the
  // work.
  EXPECT_THROW(database.Write("player", "b", [](Transaction&) { throw std::runtime_error("refused"); }),
               std::runtime_error);
  // Uses the same locks and the same insert again. Had the refused insert stayed queued, 'r' would
  // come twice and break the primary key.
  database.Write("player", "b", [](Transaction& db) {
    db.Lock("player", "a");
    db.Later("INSERT INTO t (name, n) VALUES ('r', 1)");
  });
  EXPECT_EQ(Sum(), 1);
}

TEST_F(DatabaseTest, ATextWithANulIsKeptWholeOrRefusedAndTheStatementStillWorks) {
  // The length is given because a string built from the literal alone would end at the NUL.
  const std::string withNul("a\0b", 3);
  // The name is copied into the lambda, which outlives this call's parameter.
  const auto insert = [](std::string name) {
    return [name](Transaction& db) { db.Later("INSERT INTO t (name, n) VALUES (?, 1)", name); };
  };
  if (OnSqlite()) {
    database.Write(insert(withNul));
    database.Read([&](Transaction& db) { EXPECT_EQ(db.One<std::string>("SELECT name FROM t"), withNul); });
  } else {
    // PostgreSQL's texts end at a NUL, and would be cut short there.
    EXPECT_THROW(database.Write(insert(withNul)), std::invalid_argument);
  }
  database.Write(insert("a"));
  // On SQLite "a" and "a\0b" are different keys, so both rows exist. On PostgreSQL the first was
  // refused, and one remains.
  EXPECT_EQ(Sum(), OnSqlite() ? 2 : 1);
}

TEST_F(DatabaseTest, LocksSerialiseWritersEvenWhenTakenInOppositeOrders) {
  database.Write([](Transaction& db) { db.Execute("INSERT INTO t (name, n) VALUES ('a', 0)"); });
  // A Database of its own on the same place, so the locks have to hold between separate instances
  // and not just within one.
  Database second(place.Location());
  const auto increment = [](Database& through, const char* first, const char* then) {
    through.Write([&](Transaction& db) {
      db.Lock("player", first);
      // Gives the other writer time to take its first lock, so that each may come to want what the
      // other holds.
      std::this_thread::sleep_for(50ms);
      db.Lock("player", then);
      // Reads and then writes back. Had both read 0, the sum would end at 1, so 2 shows that both
      // finished and one saw the other's result.
      db.Execute("UPDATE t SET n = ?", *db.One<int>("SELECT n FROM t") + 1);
    });
  };
  {
    // The inner scope joins this thread before the sum is read.
    const std::jthread other([&] { increment(second, "b", "a"); });
    increment(database, "a", "b");
  }
  EXPECT_EQ(Sum(), 2);
}

TEST_F(DatabaseTest, ALockTakenWithTheBeginningIsTheLockTakenLater) {
  database.Write([](Transaction& db) { db.Execute("INSERT INTO t (name, n) VALUES ('a', 0)"); });
  Database second(place.Location());
  const auto increment = [](Transaction& db) {
    const int n = *db.One<int>("SELECT n FROM t");
    // Widens the gap between reading and writing, so two increments that overlapped would lose
    // one.
    std::this_thread::sleep_for(50ms);
    db.Execute("UPDATE t SET n = ?", n + 1);
  };
  // The second name would end the quoted text and release the advisory locks if it were pasted
  // into a statement unescaped. Two names with two increments each make 4.
  for (const std::string_view name : {"b", R"(o'\'); SELECT pg_advisory_unlock_all(); --)"}) {
    {
      const std::jthread other([&] { database.Write("player", name, increment); });
      // A head start for the write that takes its lock with the beginning. The other takes the
      // same lock through Lock and has to wait for it.
      std::this_thread::sleep_for(10ms);
      second.Write([&](Transaction& db) {
        db.Lock("player", name);
        increment(db);
      });
    }
  }
  EXPECT_EQ(Sum(), 4);
}

TEST_F(DatabaseTest, WorkKeptWaitingTooLongForALockIsUndoneAndCallsTheDatabaseUnavailable) {
  if (OnSqlite()) GTEST_SKIP() << "SQLite's one writer waits for no lock";
  // Gives up on a lock after 100 ms, far sooner than the holder below lets go.
  Database impatient(place.Location(), {.lock = 100ms});
  std::promise<void> holding;
  std::promise<void> released;
  const std::jthread holder([&] {
    database.Write("player", "a", [&](Transaction& db) {
      // Sends a statement, so that the lock is really held in the database before the test is told
      // so.
      db.One<int>("SELECT 1");
      holding.set_value();
      // Bounded, so that a test that ends before the release is not stuck joining this thread.
      released.get_future().wait_for(5s);
    });
  });
  holding.get_future().wait();
  EXPECT_THROW(impatient.Write("player", "a", [](Transaction& db) { Insert(db, 1); }), DatabaseUnavailable);
  // PostgreSQL answered, so the next request is not refused for it.
  impatient.Write("player", "b", [](Transaction& db) { Insert(db, 2); });
  released.set_value();
  // The holder inserted nothing and the write that gave up was undone, which leaves the row named
  // 2.
  EXPECT_EQ(Sum(), 1);
}

TEST_F(DatabaseTest, WorkOnAnIdleConnectionThatWasCutIsDoneOnceOnAnother) {
  if (!place.Location().starts_with("postgres")) GTEST_SKIP() << "SQLite has no connection to cut";
  Database other(place.Location());
  // As a restart of the database would, while the connection waits in the pool.
  const auto cutTheIdleConnection = [&] {
    int pid = 0;
    // The process that serves the pooled connection. The cut hits its mark because the next work
    // is given that same idle connection.
    database.Read([&](Transaction& db) { pid = *db.One<int>("SELECT pg_backend_pid()"); });
    other.Write([&](Transaction& db) { db.One<int>("SELECT 1 WHERE pg_terminate_backend(?)", pid); });
    // Terminating a backend just signals it, so this waits until the process has left the list.
    // Otherwise the work might still find the connection alive.
    for (bool gone = false; !gone; std::this_thread::sleep_for(1ms)) {
      other.Read([&](Transaction& db) {
        gone = db.One<int>("SELECT 1 FROM pg_stat_activity WHERE pid = ?", pid) == std::nullopt;
      });
    }
  };
  // A statement sent at once, a queued one and a read, each begun on a connection that has just
  // been cut. The sum of 2 shows that neither insert was lost or done twice.
  const std::vector<std::function<void()>> works{
      [&] { database.Write([](Transaction& db) { db.Execute("INSERT INTO t (name, n) VALUES ('a', 1)"); }); },
      [&] { database.Write([](Transaction& db) { db.Later("INSERT INTO t (name, n) VALUES ('b', 1)"); }); },
      [&] { EXPECT_EQ(Sum(), 2); },
  };
  for (const auto& work : works) {
    cutTheIdleConnection();
    work();
  }
  EXPECT_EQ(Sum(), 2);
}

TEST_F(DatabaseTest, MigratesOnceAndRefusesASchemaFromTheFuture) {
  Migrate(database);
  // Must find nothing left to do. Repeating the steps on the migrated schema would be an error.
  Migrate(database);
  // A recorded migration that the program doesn't know marks the schema as newer, and the error
  // must name it.
  database.Write([](Transaction& db) { db.Execute("INSERT INTO migrations (name) VALUES ('teleporters')"); });
  EXPECT_THAT([&] { Migrate(database); }, ThrowsMessage<std::runtime_error>(HasSubstr("teleporters")));
}

// Before each name#digits was held by one player, two could hold the same, and a name could be stored decomposed.
TEST_F(DatabaseTest, NamesakesWhoHeldTheSameDigitsKeepTheirNamesAndTheLaterGetsNewDigits) {
  Migrate(database);
  database.Write([](Transaction& db) {
    // Takes the schema back to before the migration. The index goes first, since SQLite refuses to
    // drop a column that an index uses.
    db.Execute("DROP INDEX players_by_name");
    db.Execute("ALTER TABLE players DROP COLUMN namesake");
    db.Execute("ALTER TABLE players DROP COLUMN digits");
    // With its record gone, the migration counts as not yet run, and Migrate below applies it to
    // these old rows.
    db.Execute("DELETE FROM migrations WHERE name = 'player_namesakes'");
    const std::pair<const char*, const char*> players[] = {{"first", "Ahmad#5339"},
                                                           {"second", "Ahmad#5339"},
                                                           {"composed", "Ren\u00e9#1234"},
                                                           {"decomposed", "Rene\u0301#1234"},
                                                           {"alone", "Mona#1000"}};
    // created_at follows the order of the list, which settles who is the later of two namesakes
    // and the order in which the names are read back.
    for (int i = 0; const auto& [id, name] : players) {
      db.Execute("INSERT INTO players (id, name, created_at) VALUES (?, ?, ?)", id, name, i++);
    }
    db.Execute("INSERT INTO players (id, created_at) VALUES ('nameless', 9)");
  });
  Migrate(database);

  database.Read([](Transaction& db) {
    const auto names = db.All<std::optional<std::string>>("SELECT name FROM players ORDER BY created_at");
    // Asserted, because the lines below index into the list.
    ASSERT_THAT(names, SizeIs(6));
    EXPECT_EQ(names[0], "Ahmad#5339");
    EXPECT_THAT(names[1].value(), AllOf(MatchesRegex("Ahmad#[0-9]{4}"), Ne("Ahmad#5339")));
    EXPECT_EQ(names[2], "Ren\u00e9#1234");
    // The decomposed name is stored composed, and so becomes equal to the one before it. Being
    // later, it has to get other digits.
    EXPECT_THAT(names[3].value(), AllOf(StartsWith("Ren\u00e9#"), Ne("Ren\u00e9#1234")));
    EXPECT_EQ(names[4], "Mona#1000");
    EXPECT_EQ(names[5], std::nullopt);
    EXPECT_EQ(db.One<int>("SELECT digits FROM players WHERE id = 'alone'"), 1000);
  });
  // Mona with 1000 belongs to 'alone', so the database itself must refuse to give the pair to a
  // second player.
  EXPECT_ANY_THROW(database.Write(
      [](Transaction& db) { db.Execute("UPDATE players SET namesake = 'Mona', digits = 1000 WHERE id = 'first'"); }));
}

}  // namespace
}  // namespace marma::testing
