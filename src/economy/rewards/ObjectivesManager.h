#pragma once

#include <optional>

#include "economy/records/Objectives.h"
#include "platform/core/Task.h"

namespace marma {

/// Fetches the daily and weekly objectives and claims their gifts. The server does the counting.
namespace ObjectivesManager {

/// As last fetched. A claim does not change it.
const std::optional<ObjectiveContainer>& ActiveObjectives();
Task<ObjectiveContainer> GetActiveObjectives();

/// Shows the gift's popup, and answers the objectives as they are after the claim.
Task<ObjectiveContainer> ClaimObjectiveGift(Objective objective);

}  // namespace ObjectivesManager

}  // namespace marma
