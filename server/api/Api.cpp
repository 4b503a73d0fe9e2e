#include "server/api/Api.h"

#include "platform/core/Encoding.h"
#include "server/http/Endpoint.h"
#include "server/store/Crypto.h"
#include "server/store/Players.h"

namespace marma::server {
namespace {

Json ParseBody(const Request& request) {
  if (request.body.empty()) return Json::Object();
  if (request.contentEncoding.empty()) return ParseUntrusted(request.body);
  if (request.contentEncoding != "gzip") throw Refusal(415, "Only gzip is understood.");
  try {
    return ParseUntrusted(Gunzip(request.body, kMaxBodySize));
  } catch (const EncodingError& error) {
    throw Refusal(400, error.what());
  }
}

Refusal Unknown() {
  return {401, "The access token is missing, unknown or expired."};
}

/// The caller's address, as the rate limit counts it.
std::string AddressOf(const Request& request) {
  return "address " + ClientOf(request.peer);
}

/// While the database cannot be reached, a request is refused as one to send again soon, having done nothing.
template <class Serve>
Response Reaching(const Serve& serve) {
  try {
    return serve();
  } catch (const DatabaseUnavailable&) {
    Refusal refusal(503, "The database is not ready; try again shortly.");
    refusal.retryAfter = std::chrono::seconds(2);
    throw refusal;
  }
}

}  // namespace

Api::Api(Database& database, ServerClock clock, int requestsPerSecond)
    : _database(database), _clock(std::move(clock)), _rateLimiter(requestsPerSecond) {}

void Api::Public(std::string method, std::string pattern, Handler handler) {
  _router.Add({std::move(method), std::move(pattern),
               [this, handler = std::move(handler)](const Request& request, const Parameters& parameters) {
                 _rateLimiter.Admit(AddressOf(request), _clock());
                 return Reaching([&] { return Run(handler, Locking::ByHandler, "", request, parameters); });
               }});
}

void Api::AddForPlayer(std::string method, std::string pattern, Handler handler, Locking locking) {
  _router.Add({std::move(method), std::move(pattern),
               [this, locking, handler = std::move(handler)](const Request& request, const Parameters& parameters) {
                 return Reaching([&] {
                   const auto [playerId, tokenHash] = Identify(request);
                   _rateLimiter.Admit(playerId, _clock());
                   try {
                     return Run(handler, locking, playerId, request, parameters);
                   } catch (const Refusal&) {
                     throw;
                   } catch (const DatabaseUnavailable&) {
                     throw;
                   } catch (const std::exception&) {
                     // Writing for a player whose rows are gone fails; they were deleted with the token's own.
                     const Time now = _clock();
                     if (!LookUp(tokenHash, now)) RefuseToken(request, now);
                     throw;
                   }
                 });
               }});
}

std::optional<std::string> Api::LookUp(const std::string& tokenHash, Time now) {
  std::optional<players::AccessGrant> grant;
  _database.Read([&](Transaction& db) { grant = players::FindByAccessToken(db, tokenHash, now); });
  if (!grant) {
    _knownTokens.Forget(tokenHash);
    return std::nullopt;
  }
  _knownTokens.Add(tokenHash, grant->playerId, grant->expiresAt, now);
  return std::move(grant->playerId);
}

void Api::RefuseToken(const Request& request, Time now) {
  // A caller without a player pays for its refusals from its address's allowance, as on the routes open to all.
  _rateLimiter.Admit(AddressOf(request), now);
  throw Unknown();
}

Api::Caller Api::Identify(const Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string address = AddressOf(request);
  const Time now = _clock();
  std::optional<std::string> playerId;
  std::string tokenHash;
  if (request.authorization.starts_with(kScheme)) {
    tokenHash = Hash(std::string_view(request.authorization).substr(kScheme.size()));
    auto known = _knownTokens.Find(tokenHash, now);
    if (known && known->isRecent) {
      playerId = std::move(known->playerId);
    } else {
      // A look-up costs the database a read, which an address that has spent its allowance on refusals is not given,
      // unless it is to look again at a token that has been found before.
      if (!known) _rateLimiter.Check(address, now);
      playerId = LookUp(tokenHash, now);
    }
  }
  if (!playerId) RefuseToken(request, now);
  return {std::move(*playerId), std::move(tokenHash)};
}

Response Api::Run(const Handler& handler, Locking locking, const std::string& playerId, const Request& request,
                  const Parameters& parameters) {
  const Json body = ParseBody(request);
  const bool writes = request.method != "GET";
  Json reply;
  const Database::Work work = [&](Transaction& db) {
    // The clock is read under the caller's lock, so that time never runs backwards for a player; a handler that takes
    // its own locks reads it before them.
    Call call{db, playerId, _clock(), body, request, parameters};
    reply = handler(call);
  };
  if (!writes) {
    _database.Read(work);
  } else if (locking == Locking::Caller) {
    _database.Write("player", playerId, work);
  } else {
    _database.Write(work);
  }
  // Written out after the commit, so that SQLite's one writer does not wait for it.
  return Response{.body = reply.Dump()};
}

}  // namespace marma::server
