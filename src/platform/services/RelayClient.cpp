/*
 * Books and joins relay allocations over the shared connection, and sorts numeric failure codes
 * into the relay's reasons.
 */
#include "platform/services/RelayClient.h"

namespace marma {

RelayReason RelayError::Reason() const {
  constexpr int kFirstReason = 15000;
  // The cast does not check for a named reason, so a switch over the result needs a default.
  if (code >= kFirstReason) return static_cast<RelayReason>(code);
  // Must come before the status range, since a transport failure has code 1 and would otherwise
  // end as `Unknown`.
  if (IsTransportError()) return RelayReason::NetworkError;
  // An HTTP status, such as 429, is the reason 15429.
  return code >= 400 && code < 600 ? static_cast<RelayReason>(kFirstReason + code) : RelayReason::Unknown;
}

Task<RelayAllocation> RelayClient::CreateAllocation(int maxConnections, std::string region) {
  const Json request = Json::Object({{"maxConnections", maxConnections}, {"region", region}});
  return _connection.Fetch<RelayError, RelayAllocation>("POST", "/v1/relay/allocations", request);
}

Task<std::string> RelayClient::GetJoinCode(std::string allocationId) {
  // Escaping keeps an id that contains a slash within one step of the path.
  const std::string path = "/v1/relay/allocations/" + UrlEscape(allocationId) + "/join-code";
  const Json reply = co_await _connection.Send<RelayError>("GET", path);
  co_return reply["joinCode"].AsString();
}

Task<RelayAllocation> RelayClient::JoinAllocation(std::string joinCode) {
  const Json request = Json::Object({{"joinCode", joinCode}});
  return _connection.Fetch<RelayError, RelayAllocation>("POST", "/v1/relay/join", request);
}

}  // namespace marma
