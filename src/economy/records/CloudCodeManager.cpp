#include "economy/records/CloudCodeManager.h"

#include "platform/services/FunctionsClient.h"

namespace marma::CloudCodeManager {
namespace {

/// A guest learns that its host has gone some seconds before the server does, and is turned down until then.
Task<Json> SettleOnceAllowed(Json arguments) {
  constexpr int kMostWaits = 8;
  for (int waits = 0;; ++waits) {
    try {
      co_return co_await detail::Send("Module_Economy", "EndMatch", arguments);
    } catch (const ServerFunctionError& error) {
      if (error.code != kHostStillPlaying || waits == kMostWaits) throw;
    }
    co_await Delay(1s);
  }
}

}  // namespace

Task<TicketData> RefreshTicketStatus() {
  return CallWithPlainError<TicketData>("Module_Economy", "RefreshTicketStatus");
}

Task<TicketData> ConsumeTicket() {
  return CallWithPlainError<TicketData>("Module_Economy", "ConsumeTicket");
}

Task<std::vector<EndMatchResult>> EndMatch(const MatchState& matchState, int concedeId) {
  const auto arguments = Json::Object({{"matchState", matchState}, {"concedeId", concedeId}});
  return detail::Read<std::vector<EndMatchResult>>(detail::WithPlainError(SettleOnceAllowed(arguments)));
}

Task<ObjectiveContainer> GetActiveObjectives() {
  return Call<ObjectiveContainer>("Module_Objectives", "GetActiveObjectives_V2");
}

Task<ObjectiveContainer> ClaimObjectiveGift(const Objective& objective) {
  return Call<ObjectiveContainer>("Module_Objectives", "ClaimObjectiveGift_V2",
                                  Json::Object({{"objective", objective}}));
}

}  // namespace marma::CloudCodeManager
