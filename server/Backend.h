#pragma once

#include <filesystem>
#include <memory>

#include "server/api/Api.h"
#include "server/auth/SignIn.h"
#include "server/relay/Relay.h"

namespace marma::server {

class Leaderboards;

struct Options {
  /// An SQLite file or a `postgresql://` URL.
  std::string database;
  DatabaseTimeouts databaseTimeouts = {};
  std::filesystem::path content;
  /// Runs the test store, which hands out receipts for nothing.
  bool sandbox = false;
  /// Each player's allowance; 0 sets no limit.
  int requestsPerSecond = 30;
  std::string collectorKey = {};
  RelayOptions relay = {};
  IdentityVerifiers identityVerifiers = {};
  ServerClock clock = [] { return std::chrono::floor<Time::duration>(std::chrono::system_clock::now()); };
};

/// Every service on one database, with no socket but the relay's: requests come from `HttpServer`, or straight from a
/// test.
class Backend {
 public:
  /// Checks the content and migrates the database; throws with a message that names what is wrong.
  explicit Backend(const Options& options);
  ~Backend();

  /// Safe to call from many threads.
  Response Handle(const Request& request) const { return _api.Routes().Handle(request); }

  const Router& Routes() const { return _api.Routes(); }
  /// Those of the relay's switchboards, in the order in which they are given games.
  const std::vector<std::uint16_t>& RelayPorts() const { return _relay.Ports(); }
  Database& Store() { return _database; }
  const Leaderboards& Boards() const;

 private:
  struct Services;

  Database _database;
  Api _api;
  std::unique_ptr<Services> _services;
  Relay _relay;
};

}  // namespace marma::server
