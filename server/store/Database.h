#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/core/Clock.h"

namespace marma::server {

/// A moment on the server's clock; stored as milliseconds since 1970.
using Time = UtcTime;

namespace sql {

using Parameter = std::variant<std::monostate, long long, std::string>;
using Cell = std::optional<std::string>;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
Parameter ToParameter(const T& value) {
  if constexpr (kIsOptional<T>) {
    return value ? ToParameter(*value) : Parameter{};
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<long long>(value);
  } else if constexpr (std::is_convertible_v<T, Time>) {
    return static_cast<long long>(Time(value).time_since_epoch().count());
  } else {
    return std::string(value);
  }
}

template <class T>
T FromCell(Cell cell) {
  if constexpr (kIsOptional<T>) {
    return cell ? T(FromCell<typename T::value_type>(std::move(cell))) : std::nullopt;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::move(cell).value();
  } else if constexpr (std::is_same_v<T, Time>) {
    return Time(std::chrono::milliseconds(std::stoll(cell.value())));
  } else {
    return static_cast<T>(std::stoll(cell.value()));
  }
}

/// One column is a plain value, several are a tuple.
template <class... Columns>
using Row = std::conditional_t<sizeof...(Columns) == 1, std::tuple_element_t<0, std::tuple<Columns...>>,
                               std::tuple<Columns...>>;

}  // namespace sql

class Connection;

/// How long the server waits for PostgreSQL before it tells the caller that the database cannot be reached.
struct DatabaseTimeouts {
  /// To open a connection. PostgreSQL's client counts it in whole seconds, and no fewer than 2.
  std::chrono::seconds connect{5};
  /// For the answer to each round trip of statements. PostgreSQL also ends a statement that runs this long, and a
  /// transaction that its server leaves idle for as long. On SQLite, for another process to let go of the file.
  std::chrono::milliseconds statement{10'000};
  /// For a lock that another transaction holds.
  std::chrono::milliseconds lock{5'000};
  /// Quiet on a TCP connection before either end asks whether the other is still there, and asks again; after three
  /// unanswered questions the connection counts as cut.
  std::chrono::seconds keepAlive{15};
};

/// PostgreSQL did not answer in time, or cannot be reached. The transaction has been rolled back, unless it failed
/// while its commit was under way, which may then have been made.
struct DatabaseUnavailable : std::runtime_error {
  using runtime_error::runtime_error;
};

/// An open transaction. Statements name their parameters `?` and are written in the SQL that SQLite and PostgreSQL
/// share. On PostgreSQL each is prepared the first time its connection meets it, and the `BEGIN` and whatever waits
/// go in one round trip with the next statement:
///
///     for (auto [id, balance] : db.All<std::string, int>("SELECT id, balance FROM t WHERE player_id = ?", player))
class Transaction {
 public:
  explicit Transaction(Connection& connection) : _connection(connection) {}

  /// Runs a statement that yields no rows, and answers how many it changed.
  template <class... Arguments>
  std::int64_t Execute(std::string_view statement, const Arguments&... arguments) {
    return Change(statement, Parameters(arguments...));
  }

  /// Runs a statement whose outcome the caller does not need. On PostgreSQL it waits, to be sent in one round trip
  /// with the others that wait and the next statement or the commit; an error in it then fails that statement or the
  /// commit, and so the whole transaction.
  template <class... Arguments>
  void Later(std::string_view statement, const Arguments&... arguments) {
    Defer(statement, Parameters(arguments...));
  }

  template <class... Columns, class... Arguments>
  std::vector<sql::Row<Columns...>> All(std::string_view statement, const Arguments&... arguments) {
    return AllOf<Columns...>(statement, Parameters(arguments...));
  }

  /// As `All`, for a statement whose number of parameters is known only as it runs.
  template <class... Columns>
  std::vector<sql::Row<Columns...>> AllOf(std::string_view statement, std::span<const sql::Parameter> parameters) {
    auto cells = Query(statement, parameters, sizeof...(Columns));
    std::vector<sql::Row<Columns...>> rows;
    for (auto cell = cells.begin(); cell != cells.end();) {
      rows.push_back(sql::Row<Columns...>{sql::FromCell<Columns>(std::move(*cell++))...});
    }
    return rows;
  }

  /// The first row, if there is one.
  template <class... Columns, class... Arguments>
  std::optional<sql::Row<Columns...>> One(std::string_view statement, const Arguments&... arguments) {
    auto rows = All<Columns...>(statement, arguments...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  /// Keeps every other transaction that asks for the same lock, on any server, waiting until this one ends. On
  /// PostgreSQL it is taken along with the next statement, before it runs.
  void Lock(std::string_view kind, std::string_view id);
  /// Whether this transaction is the only one writing, as each is on SQLite, so that nothing it changes is ever
  /// waited for; on PostgreSQL others write beside it.
  bool WritesAlone() const;

 private:
  template <class... Arguments>
  static std::array<sql::Parameter, sizeof...(Arguments)> Parameters(const Arguments&... arguments) {
    return {sql::ToParameter(arguments)...};
  }

  std::int64_t Change(std::string_view statement, std::span<const sql::Parameter> parameters);
  std::vector<sql::Cell> Query(std::string_view statement, std::span<const sql::Parameter> parameters,
                               std::size_t columns);
  void Defer(std::string_view statement, std::span<const sql::Parameter> parameters);
  void Commit();

  friend class Database;

  Connection& _connection;
};

/// The server's whole state: an SQLite file or a PostgreSQL database. Safe to use from many threads.
class Database {
 public:
  using Work = std::function<void(Transaction&)>;

  /// `location` is a file's path or a `postgresql://` URL.
  explicit Database(std::string location, DatabaseTimeouts timeouts = {});
  ~Database();

  /// Runs `work` and commits it durably; if it throws, nothing has changed. Work that loses a deadlock is run again,
  /// so it must touch nothing but the database. On SQLite it runs on the database's own writing thread while the
  /// caller waits, and so must not write through the database itself; the writes that wait there together are made in
  /// one transaction, each in a savepoint of its own, and share its commit. If that commit fails, each is run again in
  /// a transaction of its own.
  void Write(const Work& work);
  /// Runs `work` as `Write` does, holding from the start what `db.Lock(kind, id)` would take.
  void Write(std::string_view lockKind, std::string_view lockId, const Work& work);

  /// Runs `work` on one consistent snapshot, beside any writers. On PostgreSQL, work whose connection was found cut
  /// before the database answered it is run again on another, so it too must touch nothing but the database.
  void Read(const Work& work);

  // Either throws `DatabaseUnavailable` when PostgreSQL does not answer within the time-outs, and from then on, at
  // once, until the first of the attempts that it lets through each second finds PostgreSQL answering again; and when
  // another process has held SQLite's file for as long.

 private:
  /// Runs an attempt on PostgreSQL, unless it is known to be away.
  void Reach(const std::function<void()>& attempt);
  void Run(std::string_view begin, const Work& work);
  /// On PostgreSQL the `BEGIN` waits to go with the transaction's first statement.
  void RunOnPostgres(std::string_view begin, const Work& work);
  void WriteFrom(std::string_view lockKind, std::string_view lockId, const Work& work);
  void WriteInTurn(std::stop_token stop);
  void CheckpointInTurn(std::stop_token stop);
  struct Job;
  /// Makes the writes in one transaction and answers whether it was committed; each one that threw was rolled back to
  /// its savepoint, and its error kept. When another process holds the file, each is kept as unavailable instead.
  bool WriteTogether(std::span<Job* const> group, std::span<std::exception_ptr> failures);

  struct Pool;
  std::unique_ptr<Pool> _pool;
};

}  // namespace marma::server
