#include "platform/services/FunctionsClient.h"

namespace marma {

Task<Json> FunctionsClient::Call(std::string module, std::string function, Json arguments) {
  const std::string path = "/v1/functions/" + UrlEscape(module) + "/" + UrlEscape(function);
  Json reply = co_await _connection.Send<ServerFunctionError>("POST", path, std::move(arguments));
  // These functions change a lobby, and their caller goes straight on to read it.
  if (module == "Module_Lobby") {
    try {
      co_await _lobby.DeliverChanges();
    } catch (const LobbyError& error) {
      throw ServerFunctionError(error.code, error.what(), error.retryAfter);
    }
  }
  co_return reply;
}

}  // namespace marma
