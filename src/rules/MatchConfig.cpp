/*
 * Picks the options that a player is offered, and names the JSON keys under which a match
 * configuration is stored.
 */
#include "rules/MatchConfig.h"

#include "platform/core/ExtensionMethods.h"
#include "platform/core/Runtime.h"

namespace marma {

std::vector<int> MatchConfig::GetThreeRandomChoices(eChoiceType type, int count) const {
  const ChoiceTypeDetails& options = questionConfig.choices.at(type);
  // `resize` below would pad a short offer with zeros, which read as the index of the first
  // option, so a short list is refused first.
  if (std::ssize(options.choiceDetailsList) < count) {
    throw std::out_of_range(fmt::format("The match configuration has fewer than {0} options of {1}.", count, type));
  }

  std::vector<int> offer = options.ForcedOptions();
  std::vector<int> rest = options.NormalOptions();
  // Only the unforced options are shuffled. With 4 forced, 0 to 3 normal and a count of 3, the
  // offer is 4 and two of the others.
  ExtensionMethods::Shuffle(rest);
  offer.insert(offer.end(), rest.begin(), rest.end());
  offer.resize(count);
  return offer;
}

void RewardConfig::Fields(JsonFields& field) {
  field("WinBase", winBase);
  field("DrawBase", drawBase);
  field("LoseBase", loseBase);
  field("GoalsScoredBase", goalsScoredBase);
  field("GoalsConcededBase", goalsConcededBase);
}

void MatchConfig::Fields(JsonFields& field) {
  field("MatchRewardConfig", matchRewardConfig);
  field("QuestionConfig", questionConfig);
  field("LeaderboardIds", leaderboardIds);
}

std::map<std::string, MatchConfig>& MasterManagerSO::MatchConfigs() {
  return PerRun<std::map<std::string, MatchConfig>>();
}

}  // namespace marma
