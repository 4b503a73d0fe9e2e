#pragma once

#include <cstdint>
#include <optional>

#include "tests/support/server/TestServer.h"

namespace marma::testing {

/// One blocking connection to a server on this machine, for tests and benchmarks that need a real socket.
class HttpConnection {
 public:
  /// From another address of this machine, such as "127.0.0.2", when `from` names one.
  explicit HttpConnection(std::uint16_t port, const char* from = nullptr);
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;
  ~HttpConnection();

  /// None when the connection has ended.
  std::optional<Reply> Send(std::string_view method, std::string_view path, const Json& body = {},
                            std::string_view accessToken = {});

  void Write(std::string_view bytes);
  std::optional<Reply> Read();

 private:
  bool ReadMore();

  int _socket;
  std::string _received;
};

}  // namespace marma::testing
