#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "server/http/Router.h"
#include "server/store/Database.h"

namespace marma::server {

/// Parses JSON that a client sent. Refuses what is malformed, absurdly deep or wide, or holds a NUL.
Json ParseUntrusted(std::string_view text);

/// Reads what a client sent as a `T`; the wrong shape is a refusal.
template <class T>
T ReadUntrusted(const Json& json) {
  try {
    return json.As<T>();
  } catch (const JsonError& error) {
    throw Refusal(400, error.what());
  }
}

/// One request inside its transaction: all that a handler needs.
struct Call {
  Transaction& db;
  /// The caller, as the access token says; empty on a route that is open to all.
  std::string playerId;
  Time now;
  /// `{}` when the request had no body.
  const Json& body;
  const Request& request;
  const Parameters& parameters;

  /// A `{name}` of the route's pattern.
  const std::string& Path(const std::string& name) const { return parameters.at(name); }
  /// A value of the query; empty when absent.
  std::string Parameter(std::string_view name) const;
  /// A whole number of the query, which must lie in [least, most].
  std::optional<int> Number(std::string_view name, int least, int most) const;

  template <class T>
  T Body() const {
    return ReadUntrusted<T>(body);
  }

  /// A member of the body, which must be there.
  template <class T>
  T Argument(std::string_view name) const {
    return ReadUntrusted<T>(Member(name));
  }
  const Json& Member(std::string_view name) const;
};

}  // namespace marma::server
