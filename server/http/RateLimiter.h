#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace marma::server {

/// Allows each caller a steady number of requests a second, and ten seconds' worth in one burst.
class RateLimiter {
 public:
  using Moment = std::chrono::sys_time<std::chrono::microseconds>;

  /// A rate of 0 allows everything.
  explicit RateLimiter(int perSecond) : _perSecond(perSecond) {}

  /// Counts a request, or throws a `Refusal` that says when to come back.
  void Admit(const std::string& caller, Moment now);
  /// Throws as `Admit` would, but counts nothing.
  void Check(const std::string& caller, Moment now);

 private:
  /// When the caller's requests will have been paid off with one more; throws when that is too far off.
  Moment Next(Moment paidOffAt, Moment now) const;

  const int _perSecond;
  std::mutex _mutex;
  /// When each caller's past requests will have been paid off at the steady rate.
  std::unordered_map<std::string, Moment> _paidOffAt;
  Moment _nextSweep;
};

}  // namespace marma::server
