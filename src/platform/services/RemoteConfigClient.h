#pragma once

#include "platform/services/RemoteConfig.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

/// Fetches the remote configuration, and holds it until the next fetch.
class RemoteConfigClient {
 public:
  explicit RemoteConfigClient(ServiceConnection& connection) : _connection(connection) {}

  Task<> Fetch() {
    Json values = co_await _connection.Send<ServiceError>("GET", "/v1/config");
    _appConfig = RemoteConfig(std::move(values));
  }

  /// Empty before the first fetch.
  const RemoteConfig& AppConfig() const { return _appConfig; }

 private:
  ServiceConnection& _connection;
  RemoteConfig _appConfig;
};

}  // namespace marma
