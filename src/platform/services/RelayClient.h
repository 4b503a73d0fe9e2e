#pragma once

#include "platform/services/RelayRecords.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

struct RelayError : ServiceError {
  using ServiceError::ServiceError;
  RelayError(RelayReason reason, const std::string& message) : ServiceError(ToInt(reason), message) {}

  /// `code` in the relay's terms: no connection is `NetworkError`, the rate limit `RateLimited`, and so on.
  RelayReason Reason() const;
};

/// Books seats at the relay for the signed-in player. Every failure is a `RelayError`.
class RelayClient {
 public:
  explicit RelayClient(ServiceConnection& connection) : _connection(connection) {}

  /// The host's seat. It lapses unless the host takes it within a minute.
  Task<RelayAllocation> CreateAllocation(int maxConnections, std::string region);
  Task<std::string> GetJoinCode(std::string allocationId);
  /// The guest's seat.
  Task<RelayAllocation> JoinAllocation(std::string joinCode);

 private:
  ServiceConnection& _connection;
};

}  // namespace marma
