/*
 * Books relay seats for hosts and guests, and reduces the relay's many errors to the few kinds
 * that matchmaking branches on. CreateRelay makes an allocation and the join code that a guest
 * needs; JoinRelay turns such a code into a seat. Both give a RelayServerData that the caller must
 * pass to NetworkManager::SetRoute before it starts hosting or connecting. A failed join also
 * leaves the current lobby, so the caller has to join or create one again before going on.
 */
#include "netmatch/matchmaking/RelayManager.h"

#include "matchview/endmatch/VersusScreen.h"
#include "netmatch/matchmaking/LobbyManager.h"
#include "netmatch/matchmaking/MatchLobby.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace marma::RelayManager {
namespace {

constexpr auto kRegion = "europe-west2";

RelayServerData SeatOf(const RelayAllocation& allocation) {
  return {{allocation.host, static_cast<std::uint16_t>(allocation.port)}, allocation.allocationId, allocation.key};
}

/// Throws for the failures that both operations report alike.
void RaiseIfBusyOrUnreachable(const RelayError& error) {
  using enum RelayReason;
  // Returns normally for any other reason, so both callers follow this call with a throw of their
  // own.
  const RelayReason reason = error.Reason();
  if (reason == RateLimited) throw RelayError(RateLimited, "Rate Limited");
  if (reason == RequestTimeOut || reason == BadGateway || reason == GatewayTimeOut || reason == NetworkError) {
    throw TimeoutError(error.what());
  }
}

// These four reasons reach callers as the single JoinCodeNotFound, the one that JoinHostsSeat and
// WaitForRelayCodeOrTimeOut test for.
bool MeansBadCode(RelayReason reason) {
  using enum RelayReason;
  return reason == AllocationNotFound || reason == JoinCodeNotFound || reason == NoSuitableRelay ||
         reason == InvalidArgument;
}

}  // namespace

// The host is not counted in maxConnections: a two-player match passes 1. The join code is
// requested with the allocation's id, so the two calls cannot run side by side.
Task<HostSeat> CreateRelay(int maxConnections) {
  VersusScreen::UpdateStatus("جاري عمليات الإحماء.");
  RelayClient& relay = Services::Get().relay;
  try {
    const RelayAllocation allocation = co_await relay.CreateAllocation(maxConnections, kRegion);
    const std::string joinCode = co_await relay.GetJoinCode(allocation.allocationId);
    VersusScreen::UpdateStatus("انتهاء عمليات الإحماء");
    Log::Info("[RelayManager] Relay Created.");
    co_return HostSeat{joinCode, SeatOf(allocation)};
  } catch (const RelayError& error) {
    Log::Warning("[RelayManager] {0}", error.what());
    VersusScreen::UpdateStatus("انتهاء عمليات الإحماء...");
    RaiseIfBusyOrUnreachable(error);
    throw std::runtime_error("The relay gave no allocation.");
  }
}

Task<RelayServerData> JoinRelay(std::string joinCode) {
  VersusScreen::UpdateStatus("جاري عمليات الإحماء");
  // The error is carried out of the handler because C++ forbids co_await inside a catch block, and
  // leaving the lobby has to be awaited. A successful join returns from the try, so past the
  // handler this is filled.
  std::optional<RelayError> failure;
  try {
    const RelayAllocation allocation = co_await Services::Get().relay.JoinAllocation(joinCode);
    VersusScreen::UpdateStatus("انتهاء عمليات الإحماء");
    co_return SeatOf(allocation);
  } catch (const RelayError& error) {
    failure = error;
  }

  VersusScreen::UpdateStatus("انتهاء عمليات الإحماء...");
  co_await LobbyManager::Instance().LeaveLobby();
  if (MeansBadCode(failure->Reason())) throw RelayError(RelayReason::JoinCodeNotFound, "Join Code Not Found");
  RaiseIfBusyOrUnreachable(*failure);
  throw *failure;
}

}  // namespace marma::RelayManager
