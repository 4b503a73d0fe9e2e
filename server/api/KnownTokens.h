#pragma once

#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "server/store/Database.h"

namespace marma::server {

/// The access tokens this server has found lately, by their hash, so that a request need not look its token up every
/// time. A token is looked up again once what was found is a few seconds old, so that one whose row is gone, as when
/// its player has been deleted, stops working on every server soon after.
class KnownTokens {
 public:
  static constexpr auto kTrustedFor = std::chrono::seconds(5);

  struct Known {
    std::string playerId;
    /// Looked up less than `kTrustedFor` ago.
    bool isRecent;
  };
  /// The player whose token it is, if it has been found and has not expired.
  std::optional<Known> Find(const std::string& tokenHash, Time now) const;
  /// Found just now.
  void Add(const std::string& tokenHash, std::string playerId, Time expiresAt, Time now);
  void Forget(const std::string& tokenHash);

 private:
  struct Grant {
    std::string playerId;
    Time expiresAt;
    Time foundAt;
  };

  mutable std::shared_mutex _mutex;
  std::unordered_map<std::string, Grant> _grants;
};

}  // namespace marma::server
