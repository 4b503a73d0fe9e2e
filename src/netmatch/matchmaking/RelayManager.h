#pragma once

#include <string>

#include "platform/core/Task.h"
#include "platform/net/RelayProtocol.h"

/// Books this device's seat at the relay. An unreachable service is a `TimeoutError`.
namespace marma::RelayManager {

struct HostSeat {
  std::string joinCode;
  RelayServerData allocation;
};

Task<HostSeat> CreateRelay(int maxConnections);
/// A failure leaves the lobby first. Every way in which the code is no good is reported as `JoinCodeNotFound`.
Task<RelayServerData> JoinRelay(std::string joinCode);

}  // namespace marma::RelayManager
