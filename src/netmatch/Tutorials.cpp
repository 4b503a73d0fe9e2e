/*
 * Decides whether a tutorial replaces a match and builds that match. The index from Due is meant
 * to be handed to CreateMatch, which passes it on unchanged.
 */
#include "netmatch/Tutorials.h"

#include "matchview/tutorial/TutorialMatch.h"
#include "matchview/tutorial/TutorialMatchView.h"
#include "platform/scene/NodeExtensions.h"
#include "platform/scene/Stage.h"
#include "rules/Match_API_Center.h"

namespace marma::Tutorials {

std::optional<int> Due(std::string_view matchConfigKey) {
  // Other configurations get no tutorial, and their progress is not even looked up.
  if (matchConfigKey != MatchConfig::DefaultMatchConfigKey) return std::nullopt;
  return MasterManagerSO::TutorialConfigList().GetNextTutorialIndex();
}

std::unique_ptr<IMatchBehaviour> CreateMatch(Participants participants, PlayersNetworkVariable& players,
                                             MatchState& state, int index, const MatchConfig& config) {
  // The view is taken from the current stage, so the scene that holds it must be up before this is
  // called.
  auto& view = ExtensionMethods::FindDeepChild<TutorialMatchView>(Stage::Current().Root(), {}, true);
  return std::make_unique<TutorialMatch>(participants, players, state, view, CreateDefaultQuestionHandlers(), index,
                                         config);
}

}  // namespace marma::Tutorials
