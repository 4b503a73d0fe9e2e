#pragma once

#include "economy/records/EndMatchResult.h"
#include "economy/records/Objectives.h"
#include "economy/records/TicketData.h"
#include "foundation/CloudCodeManager.h"
#include "rules/MatchState.h"

// The gateway's calls that answer with the economy's records.
namespace marma::CloudCodeManager {

Task<TicketData> RefreshTicketStatus();
Task<TicketData> ConsumeTicket();
/// One result for each player, by index. `concedeId` is -1 for a match that was played out.
Task<std::vector<EndMatchResult>> EndMatch(const MatchState& matchState, int concedeId);

Task<ObjectiveContainer> GetActiveObjectives();
Task<ObjectiveContainer> ClaimObjectiveGift(const Objective& objective);

}  // namespace marma::CloudCodeManager
