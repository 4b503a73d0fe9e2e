#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "server/http/Refusal.h"

namespace marma::server {

inline constexpr std::size_t kMaxBodySize = 256 * 1024;

/// What the server needs of an HTTP request, whether it came from a socket or from the same process.
struct Request {
  std::string method;
  /// The path and its query.
  std::string target;
  std::string body = {};
  std::string authorization = {};
  std::string contentEncoding = {};
  /// The client's address.
  std::string peer = {};
};

/// A reply; its body is JSON text.
struct Response {
  int status = 200;
  std::string body;
  std::chrono::seconds retryAfter{0};

  static Response From(const Refusal& refusal);
};

}  // namespace marma::server
