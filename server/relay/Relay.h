#pragma once

#include <atomic>
#include <thread>

#include "server/api/Api.h"
#include "server/relay/RelayOptions.h"
#include "server/store/Allocations.h"

namespace marma::server {

class Switchboard;

/// Lets two devices that cannot reach each other play through this server. They book their seats over HTTP, and take
/// them over UDP at a `Switchboard`. It has several, each on a thread and a port of its own, and gives the games to
/// them in turn; an allocation names the switchboard of its game, where both of its devices go.
class Relay {
 public:
  /// Throws when an address cannot be had.
  Relay(Database& database, const RelayOptions& options);
  ~Relay();

  void AddRoutes(Api& api) const;
  /// The switchboards' UDP ports, in the order in which they are given games.
  const std::vector<std::uint16_t>& Ports() const { return _ports; }

 private:
  Json Allocate(Call& call) const;
  Json JoinCode(Call& call) const;
  Json Join(Call& call) const;

  std::chrono::milliseconds _idleLimit;
  std::vector<std::uint16_t> _ports;
  std::vector<Endpoint> _announced;
  mutable std::atomic<std::size_t> _booked = 0;
  std::vector<std::unique_ptr<Switchboard>> _switchboards;
  /// Last, so that the switchboards stop before the rest goes.
  std::vector<std::jthread> _threads;
};

}  // namespace marma::server
