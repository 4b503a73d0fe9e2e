#include "server/http/RateLimiter.h"

#include "server/http/Refusal.h"

namespace marma::server {

using namespace std::chrono_literals;

void RateLimiter::Admit(const std::string& caller, Moment now) {
  constexpr auto kBurst = 10s;
  if (_perSecond == 0) return;

  const std::scoped_lock lock(_mutex);
  if (now >= _nextSweep) {
    std::erase_if(_paidOffAt, [&](const auto& entry) { return entry.second <= now; });
    _nextSweep = now + kBurst;
  }
  Moment& paidOffAt = _paidOffAt[caller];
  const Moment next = std::max(paidOffAt, now) + 1'000'000us / _perSecond;
  if (next > now + kBurst) {
    Refusal refusal(429, "Too many requests.");
    refusal.retryAfter = std::chrono::ceil<std::chrono::seconds>(next - now - kBurst);
    throw refusal;
  }
  paidOffAt = next;
}

}  // namespace marma::server
