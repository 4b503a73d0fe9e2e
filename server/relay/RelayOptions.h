#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "server/http/Endpoint.h"

namespace marma::server {

/// The relay keeps real time, like the connections it carries, whatever clock the rest of the server is given.
struct RelayOptions {
  /// A port other than 0 is the first switchboard's, and the others listen on the ports after it.
  Endpoint listen{"127.0.0.1", 0};
  /// Where the players are sent, if that is not where the relay listens; likewise the first switchboard's.
  std::optional<Endpoint> announced = {};
  /// Each on a thread and a UDP port of its own, sharing out the games. 1,000 matches keep one thread busy for some 70%
  /// of a core, so on one board a core shared with anything else soon leaves it behind; over four, each needs less
  /// than a fifth, and a busy core holds up a quarter of the games. More threads than half the cores would only take
  /// turns with each other and with HTTP and the database.
  int switchboards = std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, 4);
  /// The devices that one IP address may have at one switchboard at once: room for the players behind one router, and
  /// not for one socket to take every seat. 0 for as many as there are seats.
  int devicesPerAddress = 64;
  /// A device that is silent this long is gone.
  std::chrono::milliseconds disconnectTimeout = std::chrono::seconds{15};
  /// An allocation without its host lapses after this long, and so does a connection with nobody to talk to.
  std::chrono::milliseconds idleLimit = std::chrono::seconds{60};
};

}  // namespace marma::server
