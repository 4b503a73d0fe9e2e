#include "server/store/Database.h"

#include <libpq-fe.h>
#include <poll.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>

#include "platform/core/Log.h"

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

/// SQLite has waited out its time-out for another process that holds the file. The caller is then told to come back
/// soon, as while PostgreSQL cannot be reached.
bool IsBusy(const soci::soci_error& error) {
  const auto* failure = dynamic_cast<const soci::sqlite3_soci_error*>(&error);
  return failure && (failure->result() & 0xff) == SQLITE_BUSY;
}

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

/// A value as PostgreSQL reads it from the text of a parameter.
sql::Cell Text(const sql::Parameter& parameter) {
  if (const auto* number = std::get_if<long long>(&parameter)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&parameter)) {
    if (text->find('\0') != std::string::npos) throw std::invalid_argument("a text for the database holds a NUL");
    return *text;
  }
  return std::nullopt;
}

/// Each parameter typed as its value is; an empty one as whatever the statement makes of it.
std::vector<Oid> Types(std::span<const sql::Parameter> parameters) {
  constexpr Oid kBigint = 20, kText = 25, kUnknown = 0;
  std::vector<Oid> types;
  for (const auto& parameter : parameters) {
    types.push_back(std::holds_alternative<long long>(parameter)     ? kBigint
                    : std::holds_alternative<std::string>(parameter) ? kText
                                                                     : kUnknown);
  }
  return types;
}

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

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
  Connection(const std::string& location, const DatabaseTimeouts& timeouts)
      : isPostgres(IsPostgres(location)), _timeouts(timeouts) {
    if (isPostgres) {
      // libpq itself, whose pipeline SOCI does not offer.
      const auto seconds = [](std::chrono::seconds time) { return std::to_string(time.count()); };
      const auto milliseconds = [](std::chrono::milliseconds time) { return std::to_string(time.count()); };
      const std::string connect = seconds(timeouts.connect);
      const std::string idle = seconds(timeouts.keepAlive);
      const std::string interval = seconds(std::max(timeouts.keepAlive / 3, std::chrono::seconds(1)));
      // Before the URL, which may say otherwise.
      const char* keywords[] = {
          "connect_timeout", "keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count",
          "dbname",          nullptr};
      const char* values[] = {connect.c_str(), "1", idle.c_str(), interval.c_str(), "3", location.c_str(), nullptr};
      _postgres.reset(PQconnectdbParams(keywords, values, /*expand_dbname=*/1));
      if (PQstatus(Raw()) != CONNECTION_OK) throw Failure(nullptr);
      // PostgreSQL's side of the same time-outs, which also hold while this server is stopped or cut off.
      Run(fmt::format(
          "SET client_min_messages = warning; SET standard_conforming_strings = on; SET statement_timeout = {0}; "
          "SET lock_timeout = {1}; SET idle_in_transaction_session_timeout = {0}; SET tcp_keepalives_idle = {2}; "
          "SET tcp_keepalives_interval = {3}; SET tcp_keepalives_count = 3",
          milliseconds(timeouts.statement), milliseconds(timeouts.lock), idle, interval));
    } else {
      _session.open(soci::sqlite3, "db=\"" + location + "\"");
      // How long a write waits for another process's, such as a shell's on the same file; this server's own take turns.
      Run("PRAGMA busy_timeout = " + std::to_string(timeouts.statement.count()));
      Run("PRAGMA journal_mode = WAL");
      Run("PRAGMA synchronous = FULL");
      Run("PRAGMA foreign_keys = ON");
      Run("PRAGMA wal_autocheckpoint = " + std::to_string(kMostLogPages));
    }
  }

  Statement& Prepared(std::string_view text, std::span<const sql::Parameter> parameters, std::size_t columns) {
    return _statements.try_emplace(Key(text, parameters), _session, text, parameters, columns).first->second;
  }

  void Run(std::string_view text) {
    if (!isPostgres) {
      _session << text;
      return;
    }
    // Its statements each have a result; the first that failed says why.
    Answer();
    if (PQsendQuery(Raw(), std::string(text).c_str()) != 1) throw Failure(nullptr);
    Result failure(nullptr, PQclear);
    while (Result result = Next()) {
      const auto status = PQresultStatus(result.get());
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && !failure) failure = std::move(result);
    }
    if (failure) throw Failure(failure.get());
  }

  /// On PostgreSQL, statements wait to be sent together, each as one that this connection has prepared, so that
  /// PostgreSQL parses and plans it once, not at every request. Typed, each parameter is of its value's type;
  /// otherwise, of whatever type the statement makes of it.
  void Queue(std::string_view text, std::span<const sql::Parameter> parameters, bool typed) {
    Waiting waiting;
    // First, so that a value refused leaves no name behind for a statement never prepared.
    for (const auto& parameter : parameters) waiting.values.push_back(Text(parameter));
    auto [named, isNew] = _names.try_emplace(Key(text, parameters) + (typed ? "t" : "u"));
    if (isNew) {
      // Never a name given before, whatever has been forgotten since.
      named->second = "waiting_" + std::to_string(++_namesGiven);
      waiting.preparation = NumberParameters(text, "$", 1);
      if (typed) waiting.types = Types(parameters);
      waiting.key = named->first;
    }
    waiting.name = &named->second;
    _waiting.push_back(std::move(waiting));
  }

  /// A statement of PostgreSQL's own that cannot be prepared, such as `BEGIN`, to go with the others.
  void QueueText(std::string text) { _waiting.push_back({.text = std::move(text)}); }

  /// Sends every statement that waits in one round trip, and answers the last one's result. The first that fails
  /// throws, and PostgreSQL skips those after it.
  Result Exchange() {
    PGconn* connection = Raw();
    const auto waiting = std::exchange(_waiting, {});
    Result last(nullptr, PQclear), failure(nullptr, PQclear);
    // Should the exchange itself go wrong, the connection is left in the middle of it and is of no further use.
    _unusable = true;
    Answer();
    if (PQenterPipelineMode(connection) != 1) throw Failure(nullptr);
    for (const Waiting& statement : waiting) Send(connection, statement);
    if (PQpipelineSync(connection) != 1) throw Failure(nullptr);
    for (const Waiting& statement : waiting) {
      if (statement.preparation) Collect(statement, failure, /*keep=*/nullptr);
      Collect(statement, failure, &last);
    }
    const Result sync = Next();
    if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(connection) != 1) {
      throw Failure(nullptr);
    }
    _unusable = false;
    if (failure) throw Failure(failure.get());
    answered = true;
    return last;
  }

  /// Forgets what waits; false when the connection is of no further use.
  bool RollBack() {
    // Those never sent were never prepared either, so their names are forgotten with them.
    for (const Waiting& statement : _waiting) {
      if (statement.preparation) _names.erase(statement.key);
    }
    _waiting.clear();
    if (_unusable) return false;
    if (isPostgres && !begun) return PQstatus(Raw()) == CONNECTION_OK;
    try {
      Run("ROLLBACK");
      return true;
    } catch (const soci::soci_error&) {
      return false;
    }
  }

  bool IsCut() { return isPostgres && PQstatus(Raw()) != CONNECTION_OK; }

  const bool isPostgres;
  /// On PostgreSQL: whether this transaction's `BEGIN` has been sent, and whether PostgreSQL has answered since.
  bool begun = false;
  bool answered = false;

 private:
  struct Waiting {
    /// Its name on this connection, or none for a text of its own.
    const std::string* name = nullptr;
    /// Set the first time the connection meets it, to be prepared in the same round trip.
    std::optional<std::string> preparation;
    std::string key;
    std::vector<Oid> types;
    std::vector<sql::Cell> values;
    std::string text;
  };

  /// An optional parameter is bound differently when it is empty, so the types are part of the key.
  static std::string Key(std::string_view text, std::span<const sql::Parameter> parameters) {
    std::string key(text);
    for (const auto& parameter : parameters) key += static_cast<char>('0' + parameter.index());
    return key;
  }

  PGconn* Raw() { return _postgres.get(); }

  /// Starts the time that PostgreSQL has to answer what is sent next.
  void Answer() { _deadline = std::chrono::steady_clock::now() + _timeouts.statement; }

  /// The next result, or none at the end of a statement's results; waits no longer than PostgreSQL has to answer. A
  /// connection left waiting is of no further use: PostgreSQL rolls back the transaction once it finds it closed.
  Result Next() {
    PGconn* connection = Raw();
    while (PQisBusy(connection) == 1) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
      if (left <= std::chrono::milliseconds(0)) {
        throw soci::postgresql_soci_error(
            fmt::format("PostgreSQL did not answer within {0} ms", _timeouts.statement.count()), "08006");
      }
      pollfd socket{.fd = PQsocket(connection), .events = POLLIN};
      if (poll(&socket, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) throw Failure(nullptr);
      if (PQconsumeInput(connection) != 1) throw Failure(nullptr);
    }
    return {PQgetResult(connection), PQclear};
  }

  void Send(PGconn* connection, const Waiting& statement) {
    if (!statement.name) {
      if (PQsendQueryParams(connection, statement.text.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 1) {
        throw Failure(nullptr);
      }
      begun = begun || statement.text.starts_with("BEGIN");
      return;
    }
    if (statement.preparation && PQsendPrepare(connection, statement.name->c_str(), statement.preparation->c_str(),
                                               static_cast<int>(statement.types.size()), statement.types.data()) != 1) {
      throw Failure(nullptr);
    }
    std::vector<const char*> values;
    for (const auto& value : statement.values) values.push_back(value ? value->c_str() : nullptr);
    if (PQsendQueryPrepared(connection, statement.name->c_str(), static_cast<int>(values.size()), values.data(),
                            nullptr, nullptr, 0) != 1) {
      throw Failure(nullptr);
    }
  }

  /// Takes one statement's result; a preparation that did not succeed is forgotten, to be tried again.
  void Collect(const Waiting& statement, Result& failure, Result* keep) {
    Result result = Next();
    if (!result) throw Failure(nullptr);
    const auto status = PQresultStatus(result.get());
    const bool failed = status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
    if (failed && !keep) _names.erase(statement.key);
    // Those after a failure are skipped, and say only that; the failure is the one that says why.
    if (failed && status != PGRES_PIPELINE_ABORTED && !failure) {
      failure = std::move(result);
    } else if (keep) {
      *keep = std::move(result);
    }
    // Each statement's results end in an empty one.
    while (Next()) {
    }
  }

  /// The error of that result, or of the connection itself.
  soci::postgresql_soci_error Failure(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* message = result ? PQresultErrorMessage(result) : PQerrorMessage(Raw());
    return {message ? message : "PostgreSQL failed", state ? state : "08000"};
  }

  const DatabaseTimeouts _timeouts;
  std::chrono::steady_clock::time_point _deadline;
  soci::session _session;
  std::unique_ptr<PGconn, decltype(&PQfinish)> _postgres{nullptr, PQfinish};
  std::unordered_map<std::string, Statement> _statements;
  std::unordered_map<std::string, std::string> _names;
  int _namesGiven = 0;
  std::vector<Waiting> _waiting;
  bool _unusable = false;
};

std::int64_t Transaction::Change(std::string_view statement, std::span<const sql::Parameter> parameters) {
  if (_connection.isPostgres) {
    _connection.Queue(statement, parameters, /*typed=*/false);
    const Result result = _connection.Exchange();
    const char* changed = PQcmdTuples(result.get());
    return *changed ? std::stoll(changed) : 0;
  }
  Statement& prepared = _connection.Prepared(statement, parameters, 0);
  prepared.Run(parameters);
  return prepared.ChangedRows();
}

std::vector<sql::Cell> Transaction::Query(std::string_view statement, std::span<const sql::Parameter> parameters,
                                          std::size_t columns) {
  if (!_connection.isPostgres) return _connection.Prepared(statement, parameters, columns).Run(parameters);
  _connection.Queue(statement, parameters, /*typed=*/false);
  const Result result = _connection.Exchange();
  if (static_cast<std::size_t>(PQnfields(result.get())) != columns) {
    throw std::logic_error("a statement yields " + std::to_string(PQnfields(result.get())) + " columns, not " +
                           std::to_string(columns));
  }
  std::vector<sql::Cell> cells;
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    for (int column = 0; column < static_cast<int>(columns); ++column) {
      if (PQgetisnull(result.get(), row, column)) {
        cells.emplace_back();
      } else {
        cells.emplace_back(std::in_place, PQgetvalue(result.get(), row, column),
                           PQgetlength(result.get(), row, column));
      }
    }
  }
  return cells;
}

void Transaction::Defer(std::string_view statement, std::span<const sql::Parameter> parameters) {
  // SQLite is in this process, where a statement costs no round trip.
  if (!_connection.isPostgres) {
    _connection.Prepared(statement, parameters, 0).Run(parameters);
    return;
  }
  // Typed as their values are, for a parameter that only passes through, as a ledger entry's amount does; PostgreSQL
  // types those of the others from the statement.
  _connection.Queue(statement, parameters, /*typed=*/true);
}

void Transaction::Commit() {
  if (!_connection.isPostgres) return _connection.Run("COMMIT");
  // Until PostgreSQL has answered once, a connection cut meanwhile has done nothing, and the work is tried again on
  // another: so a commit never goes in that first round trip, where it might have been done after all.
  if (!_connection.answered) _connection.Exchange();
  _connection.QueueText("COMMIT");
  _connection.Exchange();
}

void Transaction::Lock(std::string_view kind, std::string_view id) {
  // SQLite has one writer at a time, which is every lock at once. On PostgreSQL it is taken before the next
  // statement, along with it.
  if (_connection.isPostgres) Later("SELECT pg_advisory_xact_lock(hashtext(?), hashtext(?))", kind, id);
}

bool Transaction::WritesAlone() const {
  return !_connection.isPostgres;
}

/// Whether PostgreSQL has been found away. Meanwhile a request is refused at once, rather than wait as long as the one
/// that found it away, and only one attempt a second, one at a time, looks whether it is back.
class Outage {
 public:
  static constexpr auto kPause = std::chrono::seconds(1);

  explicit Outage(const DatabaseTimeouts& timeouts) : _timeouts(timeouts) {}

  /// Throws while PostgreSQL is away, but for the attempt that is to look again.
  void Admit() {
    if (!_away) return;
    const std::scoped_lock lock(_mutex);
    const auto now = std::chrono::steady_clock::now();
    if (_away && now < _nextLook) throw DatabaseUnavailable("PostgreSQL is not answering");
    // No other looks while this one does, unless it never reports back.
    _nextLook = now + _timeouts.connect + 2 * _timeouts.statement;
  }

  void Reached() {
    if (!_away) return;
    const std::scoped_lock lock(_mutex);
    if (_away.exchange(false)) Log::Info("PostgreSQL is answering again");
  }

  void Undecided() {
    if (!_away) return;
    const std::scoped_lock lock(_mutex);
    _nextLook = std::chrono::steady_clock::now();
  }

  void Lost(std::string_view why) {
    const std::scoped_lock lock(_mutex);
    if (!_away.exchange(true)) Log::Warning("PostgreSQL is away: {0}", why);
    _nextLook = std::chrono::steady_clock::now() + kPause;
  }

 private:
  const DatabaseTimeouts& _timeouts;
  std::atomic<bool> _away = false;
  std::mutex _mutex;
  std::chrono::steady_clock::time_point _nextLook;
};

/// A write that waits for SQLite's writing thread.
struct Database::Job {
  const Work& work;
  std::promise<void> done;
};

/// Idle connections. There are never more than the most threads that have been in the database at once.
struct Database::Pool {
  std::string location;
  DatabaseTimeouts timeouts;
  Outage outage{timeouts};
  std::mutex mutex;
  std::vector<std::unique_ptr<Connection>> idle;
  /// SQLite has one writer at a time, so one thread makes its writes, one after another. Handed from thread to
  /// thread, the turn always went to one that had just woken up, and a purchase held the database about twice as long
  /// as the same statements did on a thread that kept it. Its commit, which waits for the disk, is most of a write, so
  /// the writes that have queued up meanwhile are made together and share one.
  std::mutex jobsMutex;
  std::condition_variable_any jobsQueued;
  std::deque<Job*> jobs;

  /// On SQLite, whose connections nothing else can cut.
  std::unique_ptr<Connection> Begin(std::string_view begin) {
    auto connection = TakeIdle();
    if (!connection) connection = std::make_unique<Connection>(location, timeouts);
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

Database::Database(std::string location, DatabaseTimeouts timeouts) : _pool(std::make_unique<Pool>()) {
  _pool->location = std::move(location);
  _pool->timeouts = timeouts;
  const std::string& place = _pool->location;
  // SQLite would give each connection a private database, and forget them all.
  if (place.empty() || place == ":memory:") throw std::runtime_error("the database must be a file or a PostgreSQL URL");
  try {
    _pool->Return(std::make_unique<Connection>(place, _pool->timeouts));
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
      std::exception_ptr busy;
      for (Job* job : group) {
        try {
          // Those after a write that found the file busy would each wait as long again.
          if (busy) std::rethrow_exception(busy);
          Run("BEGIN IMMEDIATE", job->work);
          job->done.set_value();
        } catch (const DatabaseUnavailable&) {
          busy = std::current_exception();
          job->done.set_exception(busy);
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
      if (!connection) connection = std::make_unique<Connection>(_pool->location, _pool->timeouts);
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
  } catch (const soci::soci_error& error) {
    if (!IsBusy(error)) return false;
    std::ranges::fill(failures, std::make_exception_ptr(DatabaseUnavailable(error.what())));
    return true;
  } catch (...) {
    return false;
  }
  try {
    for (std::size_t i = 0; i < group.size(); ++i) {
      run("SAVEPOINT one_write");
      try {
        Transaction transaction(*connection);
        group[i]->work(transaction);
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
  WriteFrom({}, {}, work);
}

void Database::Write(std::string_view lockKind, std::string_view lockId, const Work& work) {
  WriteFrom(lockKind, lockId, work);
}

void Database::WriteFrom(std::string_view lockKind, std::string_view lockId, const Work& work) {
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
  // The lock goes in one round trip with the BEGIN and the first statement.
  const Work locked = [&](Transaction& db) {
    db.Lock(lockKind, lockId);
    work(db);
  };
  Reach([&] {
    for (int attempt = 1;; ++attempt) {
      try {
        return RunOnPostgres(kBeginWriting, lockKind.empty() ? work : locked);
      } catch (const soci::postgresql_soci_error& error) {
        const bool lostToAnother = error.sqlstate().starts_with("40");
        if (!lostToAnother || attempt == kAttempts) throw;
      }
    }
  });
}

void Database::Read(const Work& work) {
  if (IsPostgres(_pool->location)) {
    return Reach([&] { RunOnPostgres("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", work); });
  }
  Run("BEGIN", work);
}

void Database::Reach(const std::function<void()>& attempt) {
  _pool->outage.Admit();
  try {
    attempt();
  } catch (const soci::postgresql_soci_error& error) {
    const std::string state = error.sqlstate();
    // A connection that failed or went unanswered, or a database shutting down or starting up.
    const bool away = state.starts_with("08") || state.starts_with("57P");
    // PostgreSQL is there, but out of time, of a lock or of connections.
    const bool busy = state == "57014" || state == "55P03" || state == "25P03" || state == "53300";
    away ? _pool->outage.Lost(error.what()) : _pool->outage.Reached();
    if (away || busy) throw DatabaseUnavailable(error.what());
    throw;
  } catch (...) {
    // Work refused before it reached the database shows nothing either way; the next attempt looks instead.
    _pool->outage.Undecided();
    throw;
  }
  _pool->outage.Reached();
}

void Database::RunOnPostgres(std::string_view begin, const Work& work) {
  for (;;) {
    auto connection = _pool->TakeIdle();
    const bool wasIdle = connection != nullptr;
    if (!connection) connection = std::make_unique<Connection>(_pool->location, _pool->timeouts);
    connection->begun = connection->answered = false;
    connection->QueueText(std::string(begin));
    try {
      Transaction transaction(*connection);
      work(transaction);
      transaction.Commit();
    } catch (...) {
      // An idle connection may have been cut by a restart of the database, which only using it shows; until
      // PostgreSQL has answered, nothing has been done, and the work goes to another.
      if (wasIdle && !connection->answered && connection->IsCut()) continue;
      if (connection->RollBack()) _pool->Return(std::move(connection));
      throw;
    }
    _pool->Return(std::move(connection));
    return;
  }
}

void Database::Run(std::string_view begin, const Work& work) {
  std::unique_ptr<Connection> connection;
  try {
    connection = _pool->Begin(begin);
    Transaction transaction(*connection);
    work(transaction);
    transaction.Commit();
  } catch (const soci::soci_error& error) {
    if (connection && connection->RollBack()) _pool->Return(std::move(connection));
    if (IsBusy(error)) throw DatabaseUnavailable(error.what());
    throw;
  } catch (...) {
    if (connection && connection->RollBack()) _pool->Return(std::move(connection));
    throw;
  }
  _pool->Return(std::move(connection));
}

}  // namespace marma::server
