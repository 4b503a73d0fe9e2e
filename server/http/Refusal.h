#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace marma::server {

/// Thrown to turn a request down: its transaction is rolled back and the caller gets {"code", "message"}.
struct Refusal : std::runtime_error {
  /// A refusal with no code of its own repeats the HTTP status.
  Refusal(int httpStatus, const std::string& message) : Refusal(httpStatus, httpStatus, message) {}

  template <class Code>
  Refusal(int httpStatus, Code reason, const std::string& message)
      : std::runtime_error(message), status(httpStatus), code(static_cast<int>(reason)) {}

  int status;
  int code;
  /// When to try again; set by the rate limit, and while the database cannot be reached.
  std::chrono::seconds retryAfter{0};
};

}  // namespace marma::server
