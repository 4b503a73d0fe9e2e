#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "rules/IMatchBehaviour.h"

/// Where matchmaking and the match owner meet the tutorial.
namespace marma::Tutorials {

/// The index of the tutorial that takes the place of a match of this configuration, if one is due.
std::optional<int> Due(std::string_view matchConfigKey);

/// The rules of that tutorial, shown through the scene's tutorial view.
std::unique_ptr<IMatchBehaviour> CreateMatch(Participants participants, PlayersNetworkVariable& players,
                                             MatchState& state, int index, const MatchConfig& config);

}  // namespace marma::Tutorials
