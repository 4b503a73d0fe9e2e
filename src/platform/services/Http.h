#pragma once

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/core/Task.h"

namespace marma {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  /// JSON text; empty for none.
  std::string body = {};
  std::map<std::string, std::string> headers = {};
};

struct HttpResponse {
  int status = 0;
  std::string body;

  bool Succeeded() const { return status >= 200 && status < 300; }
};

/// No reply came: the server cannot be reached, the connection broke, or the time ran out.
struct TransportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Carries HTTP requests: over the network in the game, straight into the server's router in tests.
class HttpTransport {
 public:
  static constexpr std::chrono::seconds kTimeout{15};

  virtual ~HttpTransport() = default;

  /// Sends the request once, and never again. Any status is a reply; none within `kTimeout` on the frame clock is a
  /// `TransportError`.
  Task<HttpResponse> Send(HttpRequest request);

 private:
  /// Destroying the task abandons the exchange.
  virtual Task<HttpResponse> Exchange(HttpRequest request) = 0;
};

}  // namespace marma
