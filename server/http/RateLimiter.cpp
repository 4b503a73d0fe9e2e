/*
 * Keeps for each caller the moment when its counted requests are paid off, and refuses one that
 * would push it too far ahead of the clock.
 */
#include "server/http/RateLimiter.h"

#include "server/http/Refusal.h"

namespace marma::server {

using namespace std::chrono_literals;

void RateLimiter::Admit(const std::string& caller, Moment now) {
  if (_every == 0us) return;
  const std::scoped_lock lock(_mutex);
  if (now >= _nextSweep) {
    // Next starts from `now` for a moment already past, so dropping such an entry changes no
    // answer.
    std::erase_if(_paidOffAt, [&](const auto& entry) { return entry.second <= now; });
    _nextSweep = now + _burst;
  }
  Moment& paidOffAt = _paidOffAt[caller];
  paidOffAt = Next(paidOffAt, now);
}

void RateLimiter::Check(const std::string& caller, Moment now) {
  if (_every == 0us) return;
  const std::scoped_lock lock(_mutex);
  const auto found = _paidOffAt.find(caller);
  if (found != _paidOffAt.end()) Next(found->second, now);
}

RateLimiter::Moment RateLimiter::Next(Moment paidOffAt, Moment now) const {
  const Moment next = std::max(paidOffAt, now) + _every;
  if (next > now + _burst) {
    Refusal refusal(429, "Too many requests.");
    // At one each 10 s with a burst of 100 s, a caller paid off 95 s ahead would reach 105 s and
    // must wait 5 s.
    refusal.retryAfter = std::chrono::ceil<std::chrono::seconds>(next - now - _burst);
    throw refusal;
  }
  return next;
}

}  // namespace marma::server
