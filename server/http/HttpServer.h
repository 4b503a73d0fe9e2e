#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/http/Endpoint.h"
#include "server/http/Message.h"

namespace marma::server {

struct HttpLimits {
  /// How long a connection may take to begin its next request and to finish it, or to take in a reply.
  std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
  /// How long a request's headers may take once it has begun, so that a connection held half open is soon freed.
  std::chrono::milliseconds headerTimeout = std::chrono::seconds(10);
  std::size_t connections = 4096;
  /// So that one client cannot take them all; 0 sets no limit of its own.
  std::size_t connectionsPerAddress = 64;
  std::size_t workers = 8;
};

/// HTTP/1.1 on a socket. One thread moves the bytes; handlers, which wait for the database, run on a pool.
class HttpServer {
 public:
  using Handler = std::function<Response(const Request&)>;

  /// Serves from now on; throws when the address cannot be bound.
  HttpServer(const Endpoint& endpoint, Handler handler, HttpLimits limits = {});
  /// Stops accepting, closes idle connections, and waits until every request that has begun is answered.
  ~HttpServer();

  std::uint16_t Port() const;

 private:
  class Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace marma::server
