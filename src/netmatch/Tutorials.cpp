#include "netmatch/Tutorials.h"

#include <stdexcept>

namespace marma::Tutorials {

std::optional<int> Due(std::string_view) {
  return std::nullopt;
}

std::unique_ptr<IMatchBehaviour> CreateMatch(Participants, PlayersNetworkVariable&, MatchState&, int,
                                             const MatchConfig&) {
  throw std::logic_error("The game has no tutorial.");
}

}  // namespace marma::Tutorials
