#include "server/store/Database.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>

namespace marma::server {
namespace {

constexpr int kAttempts = 5;
/// The most of SQLite's waiting writes that share one commit, so that none waits long for the others' work.
constexpr std::size_t kGroup = 64;
/// SQLite's log is written back into the file on a thread of its own, at most this often, so that the writer does
/// not wait for it: a checkpoint waits for the disk twice, and held up every write that waited meanwhile.
constexpr auto kCheckpointPause = std::chrono::milliseconds(100);
/// Should that thread fall behind, or never finish before the next write, the writer checkpoints itself when its log
/// has this many pages (40 MB), which is ten times SQLite's own habit.
constexpr int kMostLogPages = 10'000;
constexpr std::string_view kBeginWriting = "BEGIN ISOLATION LEVEL READ COMMITTED";

bool IsPostgres(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

/// Each `?` becomes the prefix and a number, counted from `first`.
std::string NumberParameters(std::string_view statement, std::string_view prefix, int first) {
  std::string numbered;
  int next = first;
  for (char letter : statement) {
    if (letter == '?') {
      numbered += prefix;
      numbered += std::to_string(next++);
    } else {
      numbered += letter;
    }
  }
  return numbered;
}

/// SOCI wants its parameters named: `?` becomes `:p0`, `:p1`, ...
std::string NameParameters(std::string_view statement) {
  return NumberParameters(statement, ":p", 0);
}

/// A text as an SQL literal; the connection keeps backslashes plain.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (char letter : text) {
    if (letter == '\0') throw std::invalid_argument("a text for the database holds a NUL");
    quoted += letter;
    if (letter == '\'') quoted += letter;
  }
  return quoted + "'";
}

std::string Literal(const sql::Parameter& parameter) {
  if (const auto* number = std::get_if<long long>(&parameter)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&parameter)) return Quoted(*text);
  return "NULL";
}

/// PostgreSQL's own statement for preparing: `?` becomes `$1`, `$2`, ..., each typed as its value is.
std::string Preparation(std::string_view name, std::string_view statement, std::span<const sql::Parameter> parameters) {
  std::string types;
  for (const auto& parameter : parameters) {
    types += types.empty() ? " (" : ", ";
    types += std::holds_alternative<long long>(parameter)     ? "bigint"
             : std::holds_alternative<std::string>(parameter) ? "text"
                                                              : "unknown";
  }
  if (!types.empty()) types += ")";
  return "PREPARE " + std::string(name) + types + " AS " + NumberParameters(statement, "$", 1);
}

/// A statement prepared once and bound to buffers of its own.
class Statement {
 public:
  Statement(soci::session& session, std::string_view text, std::span<const sql::Parameter> parameters,
            std::size_t columns)
      : _inputs(parameters.size()), _outputs(columns), _statement(session) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      if (std::holds_alternative<long long>(parameters[i])) {
        _statement.exchange(soci::use(_inputs[i].number, _inputs[i].state));
      } else {
        _statement.exchange(soci::use(_inputs[i].text, _inputs[i].state));
      }
    }
    for (Slot& output : _outputs) _statement.exchange(soci::into(output.text, output.state));
    _statement.alloc();
    _statement.prepare(NameParameters(text));
    _statement.define_and_bind();
  }

  std::vector<sql::Cell> Run(std::span<const sql::Parameter> parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) _inputs[i].Set(parameters[i]);
    std::vector<sql::Cell> cells;
    for (bool hasRow = _statement.execute(true); hasRow && !_outputs.empty(); hasRow = _statement.fetch()) {
      for (Slot& output : _outputs) {
        cells.push_back(output.state == soci::i_null ? sql::Cell{} : std::move(output.text));
      }
    }
    return cells;
  }

  std::int64_t ChangedRows() { return _statement.get_affected_rows(); }

 private:
  struct Slot {
    long long number = 0;
    std::string text;
    soci::indicator state = soci::i_ok;

    void Set(const sql::Parameter& parameter) {
      state = std::holds_alternative<std::monostate>(parameter) ? soci::i_null : soci::i_ok;
      if (const auto* value = std::get_if<long long>(&parameter)) number = *value;
      if (const auto* value = std::get_if<std::string>(&parameter)) text = *value;
    }
  };

  std::vector<Slot> _inputs;
  std::vector<Slot> _outputs;
  soci::statement _statement;
};

}  // namespace

/// One session with the database, used by one thread at a time.
class Connection {
 public:
  explicit Connection(const std::string& location) : isPostgres(IsPostgres(location)) {
    if (isPostgres) {
      _session.open(soci::postgresql, location);
      Run("SET client_min_messages = warning");
      Run("SET standard_conforming_strings = on");
    } else {
      _session.open(soci::sqlite3, "db=\"" + location + "\" timeout=10");
      Run("PRAGMA journal_mode = WAL");
      Run("PRAGMA synchronous = FULL");
      Run("PRAGMA foreign_keys = ON");
      Run("PRAGMA wal_autocheckpoint = " + std::to_string(kMostLogPages));
    }
  }

  Statement& Prepared(std::string_view text, std::span<const sql::Parameter> parameters, std::size_t columns) {
    return _statements.try_emplace(Key(text, parameters), _session, text, parameters, columns).first->second;
  }

  void Run(std::string_view text) { _session << text; }

  /// Its name on this connection, for a statement to be run by `EXECUTE` among others in one query.
  const std::string& Named(std::string_view text, std::span<const sql::Parameter> parameters) {
    auto [named, isNew] = _names.try_emplace(Key(text, parameters));
    if (isNew) {
      try {
        std::string name = "waiting_" + std::to_string(_names.size());
        Run(Preparation(name, text, parameters));
        named->second = std::move(name);
      } catch (...) {
        _names.erase(named);
        throw;
      }
    }
    return named->second;
  }

  /// False when the connection is of no further use.
  bool RollBack() {
    try {
      Run("ROLLBACK");
      return true;
    } catch (const soci::soci_error&) {
      return false;
    }
  }

  const bool isPostgres;

 private:
  /// An optional parameter is bound differently when it is empty, so the types are part of the key.
  static std::string Key(std::string_view text, std::span<const sql::Parameter> parameters) {
    std::string key(text);
    for (const auto& parameter : parameters) key += static_cast<char>('0' + parameter.index());
    return key;
  }

  soci::session _session;
  std::unordered_map<std::string, Statement> _statements;
  std::unordered_map<std::string, std::string> _names;
};

std::int64_t Transaction::Change(std::string_view statement, std::span<const sql::Parameter> parameters) {
  SendWaiting();
  Statement& prepared = _connection.Prepared(statement, parameters, 0);
  prepared.Run(parameters);
  return prepared.ChangedRows();
}

std::vector<sql::Cell> Transaction::Query(std::string_view statement, std::span<const sql::Parameter> parameters,
                                          std::size_t columns) {
  SendWaiting();
  return _connection.Prepared(statement, parameters, columns).Run(parameters);
}

void Transaction::Defer(std::string_view statement, std::span<const sql::Parameter> parameters) {
  // SQLite is in this process, where a statement costs no round trip.
  if (!_connection.isPostgres) {
    _connection.Prepared(statement, parameters, 0).Run(parameters);
    return;
  }
  // Prepared, so that PostgreSQL parses and plans it once, not at every purchase.
  _waiting += "EXECUTE " + _connection.Named(statement, parameters);
  for (std::size_t i = 0; i < parameters.size(); ++i) _waiting += (i == 0 ? "(" : ", ") + Literal(parameters[i]);
  _waiting += parameters.empty() ? ";\n" : ");\n";
}

void Transaction::SendWaiting() {
  if (_waiting.empty()) return;
  _connection.Run(_waiting);
  _waiting.clear();
}

void Transaction::Commit() {
  _connection.Run(std::exchange(_waiting, {}) + "COMMIT");
}

void Transaction::Lock(std::string_view kind, std::string_view id) {
  // SQLite has one writer at a time, which is every lock at once.
  if (_connection.isPostgres) One<std::string>("SELECT pg_advisory_xact_lock(hashtext(?), hashtext(?))", kind, id);
}

/// A write that waits for SQLite's writing thread.
struct Database::Job {
  const Work& work;
  std::promise<void> done;
};

/// Idle connections. There are never more than the most threads that have been in the database at once.
struct Database::Pool {
  std::string location;
  std::mutex mutex;
  std::vector<std::unique_ptr<Connection>> idle;
  /// SQLite has one writer at a time, so one thread makes its writes, one after another. Handed from thread to
  /// thread, the turn always went to one that had just woken up, and a purchase held the database about twice as long
  /// as the same statements did on a thread that kept it. Its commit, which waits for the disk, is most of a write, so
  /// the writes that have queued up meanwhile are made together and share one.
  std::mutex jobsMutex;
  std::condition_variable_any jobsQueued;
  std::deque<Job*> jobs;

  std::unique_ptr<Connection> Begin(std::string_view begin) {
    // An idle connection may have been cut by a restart of the database, which only using it shows.
    while (auto connection = TakeIdle()) {
      try {
        connection->Run(begin);
        return connection;
      } catch (const soci::postgresql_soci_error&) {
        continue;
      }
    }
    auto connection = std::make_unique<Connection>(location);
    connection->Run(begin);
    return connection;
  }

  std::unique_ptr<Connection> TakeIdle() {
    const std::scoped_lock lock(mutex);
    if (idle.empty()) return nullptr;
    auto connection = std::move(idle.back());
    idle.pop_back();
    return connection;
  }

  void Return(std::unique_ptr<Connection> connection) {
    const std::scoped_lock lock(mutex);
    idle.push_back(std::move(connection));
  }

  std::mutex checkpointMutex;
  std::condition_variable_any committed;
  bool hasCommitted = false;

  void Committed() {
    {
      const std::scoped_lock lock(checkpointMutex);
      hasCommitted = true;
    }
    committed.notify_one();
  }

  /// Last, so that they end before what they use.
  std::jthread checkpointer;
  std::jthread writer;
};

Database::Database(std::string location) : _pool(std::make_unique<Pool>()) {
  _pool->location = std::move(location);
  const std::string& place = _pool->location;
  // SQLite would give each connection a private database, and forget them all.
  if (place.empty() || place == ":memory:") throw std::runtime_error("the database must be a file or a PostgreSQL URL");
  try {
    _pool->Return(std::make_unique<Connection>(place));
  } catch (const soci::soci_error& error) {
    // A URL may hold a password.
    throw std::runtime_error((IsPostgres(place) ? "PostgreSQL" : place) + ": " + error.what());
  }
  if (!IsPostgres(place)) {
    _pool->checkpointer = std::jthread([this](std::stop_token stop) { CheckpointInTurn(stop); });
    _pool->writer = std::jthread([this](std::stop_token stop) { WriteInTurn(stop); });
  }
}

void Database::WriteInTurn(std::stop_token stop) {
  std::vector<Job*> group;
  std::vector<std::exception_ptr> failures;
  for (;;) {
    {
      std::unique_lock lock(_pool->jobsMutex);
      if (!_pool->jobsQueued.wait(lock, stop, [&] { return !_pool->jobs.empty(); })) return;
      const auto end = _pool->jobs.begin() + static_cast<std::ptrdiff_t>(std::min(_pool->jobs.size(), kGroup));
      group.assign(_pool->jobs.begin(), end);
      _pool->jobs.erase(_pool->jobs.begin(), end);
    }
    failures.assign(group.size(), nullptr);
    if (group.size() > 1 && WriteTogether(group, failures)) {
      for (std::size_t i = 0; i < group.size(); ++i) {
        failures[i] ? group[i]->done.set_exception(failures[i]) : group[i]->done.set_value();
      }
    } else {
      // A lone write, or a group whose transaction failed as a whole: each in a transaction of its own.
      for (Job* job : group) {
        try {
          Run("BEGIN IMMEDIATE", job->work);
          job->done.set_value();
        } catch (...) {
          job->done.set_exception(std::current_exception());
        }
      }
    }
    _pool->Committed();
  }
}

void Database::CheckpointInTurn(std::stop_token stop) {
  std::unique_ptr<Connection> connection;
  for (;;) {
    {
      std::unique_lock lock(_pool->checkpointMutex);
      if (!_pool->committed.wait(lock, stop, [&] { return _pool->hasCommitted; })) return;
      _pool->hasCommitted = false;
    }
    try {
      if (!connection) connection = std::make_unique<Connection>(_pool->location);
      // Beside the writer, which goes on writing meanwhile; whatever it adds is for the next time.
      connection->Run("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const soci::soci_error&) {
      connection.reset();
    }
    std::unique_lock lock(_pool->checkpointMutex);
    _pool->committed.wait_for(lock, stop, kCheckpointPause, [] { return false; });
  }
}

bool Database::WriteTogether(std::span<Job* const> group, std::span<std::exception_ptr> failures) {
  std::unique_ptr<Connection> connection;
  // Prepared once, so that a savepoint costs no more than a step.
  const auto run = [&](std::string_view statement) { connection->Prepared(statement, {}, 0).Run({}); };
  try {
    connection = _pool->Begin("BEGIN IMMEDIATE");
    for (std::size_t i = 0; i < group.size(); ++i) {
      run("SAVEPOINT one_write");
      try {
        Transaction transaction(*connection);
        group[i]->work(transaction);
        transaction.SendWaiting();
      } catch (...) {
        failures[i] = std::current_exception();
        // Fails when the error has ended the whole transaction, which then has to be made again.
        run("ROLLBACK TO one_write");
      }
      run("RELEASE one_write");
    }
    run("COMMIT");
  } catch (...) {
    if (connection && connection->RollBack()) _pool->Return(std::move(connection));
    return false;
  }
  _pool->Return(std::move(connection));
  return true;
}

Database::~Database() {
  // The writer and the checkpointer read the pool, so they stop before the pool goes.
  if (_pool) {
    _pool->writer = {};
    _pool->checkpointer = {};
  }
}

void Database::Write(const Work& work) {
  WriteFrom(std::string(kBeginWriting), work);
}

void Database::Write(std::string_view lockKind, std::string_view lockId, const Work& work) {
  // The same lock as Transaction::Lock's, in one round trip with the BEGIN.
  if (!IsPostgres(_pool->location)) return WriteFrom({}, work);
  WriteFrom(std::string(kBeginWriting) + "; SELECT pg_advisory_xact_lock(hashtext(" + Quoted(lockKind) +
                "), hashtext(" + Quoted(lockId) + "))",
            work);
}

void Database::WriteFrom(const std::string& postgresBegin, const Work& work) {
  if (!IsPostgres(_pool->location)) {
    Job job{work, {}};
    auto done = job.done.get_future();
    {
      const std::scoped_lock lock(_pool->jobsMutex);
      _pool->jobs.push_back(&job);
    }
    _pool->jobsQueued.notify_one();
    return done.get();
  }
  for (int attempt = 1;; ++attempt) {
    try {
      return Run(postgresBegin, work);
    } catch (const soci::postgresql_soci_error& error) {
      const bool lostToAnother = error.sqlstate().starts_with("40");
      if (!lostToAnother || attempt == kAttempts) throw;
    }
  }
}

void Database::Read(const Work& work) {
  Run(IsPostgres(_pool->location) ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY" : "BEGIN", work);
}

void Database::Run(std::string_view begin, const Work& work) {
  auto connection = _pool->Begin(begin);
  try {
    Transaction transaction(*connection);
    work(transaction);
    transaction.Commit();
  } catch (...) {
    if (connection->RollBack()) _pool->Return(std::move(connection));
    throw;
  }
  _pool->Return(std::move(connection));
}

}  // namespace marma::server
