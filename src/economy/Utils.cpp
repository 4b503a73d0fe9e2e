/*
 * Holds a wrapper that logs a failed refresh instead of passing it on, and a formatter for time
 * bands.
 */
#include "economy/Utils.h"

namespace marma::Utils {

Task<> RefreshAfterSuccess(Task<> refresh) {
  try {
    co_await refresh;
  } catch (const std::exception& error) {
    Log::Error("[EconomyManager] The refresh after a successful change failed: {0}", error.what());
  }
}

std::string GetElapsedTimeRange(UtcTime startTime) {
  constexpr auto kBand = 10s;
  const auto elapsed = Clock::UtcNow() - startTime;
  // Division truncates toward zero, so without this check -5 s would land in "[0, 10)".
  if (elapsed < 0s) return "N/A";
  const auto lower = elapsed / kBand * kBand;
  return fmt::format("[{0}, {1}) seconds", lower.count(), (lower + kBand).count());
}

}  // namespace marma::Utils
