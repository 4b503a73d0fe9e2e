/*
 * Wraps the economy's and the objectives' server functions in typed calls, so callers need not
 * know module names, function names or argument keys.
 */
#include "economy/records/CloudCodeManager.h"

namespace marma::CloudCodeManager {

Task<TicketData> RefreshTicketStatus() {
  return CallWithPlainError<TicketData>("Module_Economy", "RefreshTicketStatus");
}

Task<TicketData> ConsumeTicket() {
  return CallWithPlainError<TicketData>("Module_Economy", "ConsumeTicket");
}

Task<std::vector<EndMatchResult>> EndMatch(const MatchState& matchState, int concedeId) {
  // The keys are part of the server function's interface and must match its parameter names.
  const auto arguments = Json::Object({{"matchState", matchState}, {"concedeId", concedeId}});
  return CallWithPlainError<std::vector<EndMatchResult>>("Module_Economy", "EndMatch", arguments);
}

Task<ObjectiveContainer> GetActiveObjectives() {
  return Call<ObjectiveContainer>("Module_Objectives", "GetActiveObjectives_V2");
}

Task<ObjectiveContainer> ClaimObjectiveGift(const Objective& objective) {
  // The whole objective is sent, not just an id, and the reply is again a full container.
  return Call<ObjectiveContainer>("Module_Objectives", "ClaimObjectiveGift_V2",
                                  Json::Object({{"objective", objective}}));
}

}  // namespace marma::CloudCodeManager
