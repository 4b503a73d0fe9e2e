#pragma once

#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "server/store/Database.h"

namespace marma::server {

/// The access tokens this server has already found, by their hash. A token is never withdrawn before it expires, so
/// what was found once holds until then, and a request need not look its token up again.
class KnownTokens {
 public:
  /// The player whose token it is, if it is known and has not expired.
  std::optional<std::string> Find(const std::string& tokenHash, Time now) const;
  void Add(const std::string& tokenHash, std::string playerId, Time expiresAt, Time now);

 private:
  struct Grant {
    std::string playerId;
    Time expiresAt;
  };

  mutable std::shared_mutex _mutex;
  std::unordered_map<std::string, Grant> _grants;
};

}  // namespace marma::server
