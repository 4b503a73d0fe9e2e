/*
 * Reads and writes the player's stored values by key through the server's storage requests.
 */
#include "platform/services/CloudStorageClient.h"

#include <fmt/format.h>

namespace marma {

Task<Json> CloudStorageClient::Load(std::vector<std::string> keys) {
  // Joined first and escaped as a whole, so the keys A and B travel as the one parameter value
  // "A,B".
  const std::string path = "/v1/storage?keys=" + UrlEscape(fmt::to_string(fmt::join(keys, ",")));
  const Json reply = co_await _connection.Send<CloudStorageError>("GET", path);
  co_return reply["items"];
}

Task<std::string> CloudStorageClient::Save(std::string key, Json value) {
  const Json reply = co_await _connection.Send<CloudStorageError>("PUT", "/v1/storage/" + UrlEscape(key), value);
  co_return reply["writeLock"].AsString();
}

}  // namespace marma
