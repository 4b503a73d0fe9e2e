#pragma once

#include "platform/services/LobbyClient.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

/// `IsTransportError()` is the missing connection.
struct ServerFunctionError : ServiceError {
  using ServiceError::ServiceError;
};

/// Calls the game's server functions.
class FunctionsClient {
 public:
  FunctionsClient(ServiceConnection& connection, LobbyClient& lobby) : _connection(connection), _lobby(lobby) {}

  /// `arguments` is an object, or null to send none.
  Task<Json> Call(std::string module, std::string function, Json arguments = {});

 private:
  ServiceConnection& _connection;
  LobbyClient& _lobby;
};

}  // namespace marma
