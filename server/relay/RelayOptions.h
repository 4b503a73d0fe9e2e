#pragma once

#include <chrono>

#include "server/http/Endpoint.h"

namespace marma::server {

/// The relay keeps real time, like the connections it carries, whatever clock the rest of the server is given.
struct RelayOptions {
  Endpoint listen{"127.0.0.1", 0};
  /// Where the players are sent, if that is not where the relay listens.
  std::optional<Endpoint> announced = {};
  /// A device that is silent this long is gone.
  std::chrono::milliseconds disconnectTimeout = std::chrono::seconds{15};
  /// An allocation without its host lapses after this long, and so does a connection with nobody to talk to.
  std::chrono::milliseconds idleLimit = std::chrono::seconds{60};
};

}  // namespace marma::server
