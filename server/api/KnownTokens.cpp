#include "server/api/KnownTokens.h"

#include <mutex>

namespace marma::server {
namespace {

/// Each is a hash, a player's id and a time. A token that no longer fits is looked up at every request.
constexpr std::size_t kMostTokens = 100'000;

}  // namespace

std::optional<KnownTokens::Known> KnownTokens::Find(const std::string& tokenHash, Time now) const {
  const std::shared_lock lock(_mutex);
  const auto grant = _grants.find(tokenHash);
  if (grant == _grants.end() || grant->second.expiresAt <= now) return std::nullopt;
  return Known{grant->second.playerId, now < grant->second.foundAt + kTrustedFor};
}

void KnownTokens::Add(const std::string& tokenHash, std::string playerId, Time expiresAt, Time now) {
  const std::scoped_lock lock(_mutex);
  if (_grants.size() >= kMostTokens)
    std::erase_if(_grants, [now](const auto& grant) { return grant.second.expiresAt <= now; });
  if (_grants.size() >= kMostTokens) return;
  _grants.insert_or_assign(tokenHash, Grant{std::move(playerId), expiresAt, now});
}

void KnownTokens::Forget(const std::string& tokenHash) {
  const std::scoped_lock lock(_mutex);
  _grants.erase(tokenHash);
}

}  // namespace marma::server
