#pragma once

#include <functional>

#include "server/api/Call.h"
#include "server/api/KnownTokens.h"
#include "server/http/RateLimiter.h"
#include "server/http/Router.h"

namespace marma::server {

using ServerClock = std::function<Time()>;

/// Where the services add their routes. It does what every request needs, so that a handler only checks, changes and
/// replies: it finds the caller from the token, applies the rate limit, parses the body and runs the handler as one
/// transaction, which is durable before the reply leaves.
class Api {
 public:
  using Handler = std::function<Json(Call&)>;

  /// `requestsPerSecond` is each player's allowance; 0 sets no limit.
  Api(Database& database, ServerClock clock, int requestsPerSecond);

  // Routes for a signed-in player. A GET only reads; the others run one at a time for each player.
  void Get(std::string pattern, Handler handler) { AddForPlayer("GET", std::move(pattern), std::move(handler)); }
  void Post(std::string pattern, Handler handler) { AddForPlayer("POST", std::move(pattern), std::move(handler)); }
  void Put(std::string pattern, Handler handler) { AddForPlayer("PUT", std::move(pattern), std::move(handler)); }
  void Delete(std::string pattern, Handler handler) { AddForPlayer("DELETE", std::move(pattern), std::move(handler)); }

  void Function(const std::string& module, const std::string& name, Handler handler) {
    Post(FunctionPath(module, name), std::move(handler));
  }

  /// A function that changes several players. It starts without the caller's lock, so that it can take all of theirs
  /// in the order of their ids; holding one first would deadlock with the same call from another of them.
  void SharedFunction(const std::string& module, const std::string& name, Handler handler) {
    AddForPlayer("POST", FunctionPath(module, name), std::move(handler), Locking::ByHandler);
  }

  /// A route that needs no token; its callers are told apart by their address.
  void Public(std::string method, std::string pattern, Handler handler);

  const Router& Routes() const { return _router; }

 private:
  enum class Locking { Caller, ByHandler };

  static std::string FunctionPath(const std::string& module, const std::string& name) {
    return "/v1/functions/" + module + "/" + name;
  }
  void AddForPlayer(std::string method, std::string pattern, Handler handler, Locking locking = Locking::Caller);
  struct Caller {
    std::string playerId;
    std::string tokenHash;
  };
  Caller Identify(const Request& request);
  /// Refuses the caller's token, counting that against its address.
  [[noreturn]] void RefuseToken(const Request& request, Time now);
  /// Whose token it is, as the database says, which the known tokens then say too.
  std::optional<std::string> LookUp(const std::string& tokenHash, Time now);
  Response Run(const Handler& handler, Locking locking, const std::string& playerId, const Request& request,
               const Parameters& parameters);

  Database& _database;
  ServerClock _clock;
  RateLimiter _rateLimiter;
  KnownTokens _knownTokens;
  Router _router;
};

}  // namespace marma::server
