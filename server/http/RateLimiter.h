#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace marma::server {

/// Allows each caller one request each so often, and a burst of them at once.
class RateLimiter {
 public:
  using Moment = std::chrono::sys_time<std::chrono::microseconds>;
  using Interval = std::chrono::microseconds;

  /// A number a second, and ten seconds' worth in one burst; a rate of 0 allows everything.
  explicit RateLimiter(int perSecond)
      : _every(perSecond > 0 ? Interval(std::chrono::seconds(1)) / perSecond : Interval(0)),
        _burst(std::chrono::seconds(10)) {}
  /// One each `every`, and `burst` of them at once.
  RateLimiter(Interval every, int burst) : _every(every), _burst(every * burst) {}

  /// Counts a request, or throws a `Refusal` that says when to come back.
  void Admit(const std::string& caller, Moment now);
  /// Throws as `Admit` would, but counts nothing.
  void Check(const std::string& caller, Moment now);

 private:
  /// When the caller's requests will have been paid off with one more; throws when that is too far off.
  Moment Next(Moment paidOffAt, Moment now) const;

  /// 0 allows everything.
  const Interval _every;
  /// How far ahead of the clock a caller may run.
  const Interval _burst;
  std::mutex _mutex;
  /// When each caller's past requests will have been paid off at the steady rate.
  std::unordered_map<std::string, Moment> _paidOffAt;
  Moment _nextSweep;
};

}  // namespace marma::server
