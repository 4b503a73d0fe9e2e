#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace marma {

/// A request to one of the game's services failed. Each service raises its own kind, derived from this.
struct ServiceError : std::runtime_error {
  /// No reply came.
  static constexpr int kTransport = 1;
  /// The reply was not what this client understands.
  static constexpr int kUnreadableReply = 2;
  // A refusal with no code of its own has its HTTP status.
  static constexpr int kNotSignedIn = 401;
  static constexpr int kRateLimited = 429;

  ServiceError(int errorCode, const std::string& message, std::chrono::seconds wait = {})
      : std::runtime_error(message), code(errorCode), retryAfter(wait) {}

  bool IsTransportError() const { return code == kTransport; }
  bool IsRateLimited() const { return retryAfter.count() > 0; }

  int code;
  /// How long a rate-limited caller should wait.
  std::chrono::seconds retryAfter;
};

}  // namespace marma
