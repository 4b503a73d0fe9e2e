#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/http/Message.h"

namespace marma::server {

/// The `{name}` parts of a path and the `name=value` pairs of its query.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// Finds the handler of a request by its method and path, and turns whatever that throws into a reply.
class Router {
 public:
  using Handler = std::function<Response(const Request&, const Parameters&)>;

  struct Route {
    std::string method;
    /// Such as "/v1/storage/{key}".
    std::string pattern;
    Handler handler;
  };

  void Add(Route route) { _routes.push_back(std::move(route)); }
  const std::vector<Route>& Routes() const { return _routes; }

  /// Never throws; safe to call from many threads.
  Response Handle(const Request& request) const;

 private:
  Response Dispatch(const Request& request) const;

  std::vector<Route> _routes;
};

}  // namespace marma::server
