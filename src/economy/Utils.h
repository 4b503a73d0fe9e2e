#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Task.h"

namespace marma::Utils {

inline constexpr std::chrono::seconds kLongestRetryWait = 60s;

/// Makes a rate-limited call once more when its wait is over. Answers none, without a call, if that wait is too long.
template <class T>
Task<std::optional<T>> RetryEconomyFunction(std::function<Task<T>()> function, std::chrono::seconds retryAfter) {
  if (retryAfter > kLongestRetryWait) {
    Log::Info(
        "Economy returned a rate limit exception with an extended Retry After time of {0} seconds. "
        "Suggest manually retrying at a later time.",
        retryAfter.count());
    co_return std::nullopt;
  }
  Log::Info("Economy returned a rate limit exception. Retrying after {0} seconds", retryAfter.count());
  co_await Delay(retryAfter);
  T result = co_await function();
  Log::Info("Economy retry successfully completed");
  co_return result;
}

/// Awaits the refresh that follows a change. The change stands whatever becomes of it, so a failure is only logged:
/// reporting it would have the player pay again.
Task<> RefreshAfterSuccess(Task<> refresh);

/// The ten-second band that the time since then falls in: "[30, 40) seconds".
std::string GetElapsedTimeRange(UtcTime startTime);

}  // namespace marma::Utils
