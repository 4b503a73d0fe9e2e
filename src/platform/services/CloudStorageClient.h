#pragma once

#include <vector>

#include "platform/services/ServiceConnection.h"

namespace marma {

struct CloudStorageError : ServiceError {
  using ServiceError::ServiceError;
};

/// The signed-in player's stored values. The game writes only "PlayerData"; the server writes the rest.
class CloudStorageClient {
 public:
  explicit CloudStorageClient(ServiceConnection& connection) : _connection(connection) {}

  /// An object of the values, in key order. Keys that hold nothing are left out.
  Task<Json> Load(std::vector<std::string> keys);
  /// Overwrites whatever the key held, and answers its new write lock.
  Task<std::string> Save(std::string key, Json value);

 private:
  ServiceConnection& _connection;
};

}  // namespace marma
