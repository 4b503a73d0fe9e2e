/*
 * Moves the fetched app configuration into the decks, economy definitions and match configurations
 * that MasterManagerSO holds. The one-argument FetchRemoteSettings awaits the plain fetch first,
 * because the readers take their values from AppConfig(). A throw skips the steps after it, while
 * what earlier steps stored stays in place.
 */
#include "app/boot/RemoteConfigs.h"

#include "economy/records/EconomyDefinitionGenerator.h"
#include "rules/CardsSosList.h"
#include "rules/MatchConfig.h"

namespace marma::RemoteConfigManager {
namespace {

void GetDeckConfigs() {
  MasterManagerSO::cardsSOsList().decks = AppConfig().GetJson("Decks").As<std::vector<DummyDeck>>();
}

void GetEconomyConfigs() {
  MasterManagerSO::EconomyDefinitions().FillConfigs(AppConfig(), &MasterManagerSO::cosmeticSosDict());
}

/// Better to find out now than when a card offers a choice in the middle of a match.
void RequireChoices(const std::string& key, const MatchConfig& config) {
  const auto& choices = config.questionConfig.choices;
  const auto hasNoOptions = [](const auto& choice) { return choice.second.choiceDetailsList.empty(); };
  if (choices.empty() || std::ranges::any_of(choices, hasNoOptions)) {
    throw std::runtime_error("The match configuration " + key + " lacks its choices.");
  }
}

void GetMatchesConfig() {
  auto& configs = MasterManagerSO::MatchConfigs();
  // Emptied first, or a second run would meet its own keys and report them as listed twice.
  configs.clear();
  for (const auto& key : AppConfig().GetJson("Match_Configs_Keys").As<std::vector<std::string>>()) {
    // emplace keeps the first entry when a key repeats, so only its flag reveals the duplicate.
    const bool isNew = configs.emplace(key, AppConfig().GetJson(key).As<MatchConfig>()).second;
    if (!isNew) throw std::runtime_error("The match configuration " + key + " is listed twice.");
  }
  for (const auto& [key, config] : configs) RequireChoices(key, config);
}

}  // namespace

void DeserializeRemoteConfigs() {
  GetDeckConfigs();
  GetEconomyConfigs();
  GetMatchesConfig();
}

Task<> FetchRemoteSettings(bool deserializeConfigs) {
  co_await FetchRemoteSettings();
  if (deserializeConfigs) DeserializeRemoteConfigs();
}

}  // namespace marma::RemoteConfigManager
