#pragma once

#include <thread>

#include "server/api/Api.h"
#include "server/relay/RelayOptions.h"
#include "server/store/Allocations.h"

namespace marma::server {

/// Lets two devices that cannot reach each other play through this server. They book their seats over HTTP, and take
/// them over UDP at the `Switchboard`, which runs on a thread of its own.
class Relay {
 public:
  /// Throws when the address cannot be had.
  Relay(Database& database, const RelayOptions& options);

  void AddRoutes(Api& api) const;
  std::uint16_t Port() const { return _port; }

 private:
  Json Allocate(Call& call) const;
  Json JoinCode(Call& call) const;
  Json Join(Call& call) const;

  std::chrono::milliseconds _idleLimit;
  std::uint16_t _port;
  Endpoint _announced;
  std::jthread _thread;
};

}  // namespace marma::server
