#pragma once

#include <array>
#include <map>

#include "economy/records/DailyRewards.h"
#include "economy/records/Deck.h"
#include "economy/records/EconomyDefinitionGenerator.h"
#include "economy/records/Objectives.h"
#include "platform/services/EconomyRecords.h"
#include "rules/MatchConfig.h"
#include "server/api/Content.h"

namespace marma::server {

struct TicketRules {
  int maxTickets = 0;
  int coolDownSeconds = 0;

  void Fields(JsonFields& field) {
    field("maxTickets", maxTickets, JsonFields::Required);
    field("coolDownSeconds", coolDownSeconds, JsonFields::Required);
  }
};

/// The host runs the rules and could report any score; these bound what a lie is worth.
struct SettlementRules {
  int maxGoals = 0;
  int paidTutorials = 0;
  int adMultiplier = 1;

  void Fields(JsonFields& field) {
    field("maxGoals", maxGoals, JsonFields::Required);
    field("paidTutorials", paidTutorials, JsonFields::Required);
    field("adMultiplier", adMultiplier, JsonFields::Required);
  }
};

/// For each item of a pack, the weight of each rarity.
struct PackOdds {
  using Weights = std::map<eCardRarity, int>;

  std::array<Weights, 3> cards;
  std::array<Weights, 2> cosmetics;

  void Fields(JsonFields& field) {
    field("cards", cards, JsonFields::Required);
    field("cosmetics", cosmetics, JsonFields::Required);
  }
};

struct StarterDeck {
  std::string name;
  SerializableDictionary<std::string, int> cards;

  void Fields(JsonFields& field) {
    field("name", name, JsonFields::Required);
    field("cards", cards, JsonFields::Required);
  }
};

struct StarterKit {
  /// Given when the account is set up.
  std::vector<ItemQuantity> gifts;
  /// Given with the chosen deck.
  std::vector<ItemQuantity> bundleGifts;
  SerializableDictionary<std::string, StarterDeck> decks;

  void Fields(JsonFields& field) {
    field("gifts", gifts);
    field("bundleGifts", bundleGifts);
    field("decks", decks, JsonFields::Required);
  }
};

/// What an objective counts.
MARMA_ENUM(ObjectiveType, Play, Win, Goals, CorrectAnswers, CleanSheet);

struct ObjectiveDefinition {
  ObjectiveType type = ObjectiveType::Play;
  int target = 0;
  bool consecutive = false;
  std::string title;
  ItemQuantity gift;

  void Fields(JsonFields& field) {
    field("type", type, JsonFields::Required);
    field("target", target, JsonFields::Required);
    field("consecutive", consecutive);
    field("title", title, JsonFields::Required);
    field("gift", gift, JsonFields::Required);
  }
};

/// Each day and each week takes the next set of its list, round and round.
struct ObjectiveRotation {
  using Set = std::array<ObjectiveDefinition, ObjectiveSet::kObjectivesBulkCount>;

  std::vector<Set> daily;
  std::vector<Set> weekly;

  void Fields(JsonFields& field) {
    field("daily", daily);
    field("weekly", weekly);
  }
};

/// What a kind of match pays: reward bases by currency id, and by the id of each leaderboard that it counts for.
struct MatchTerms {
  std::map<std::string, RewardConfig> currencies;
  std::map<std::string, RewardConfig> leaderboards;

  void Fields(JsonFields& field) {
    field("currencies", currencies);
    field("leaderboards", leaderboards);
  }
};

/// Every table of the economy, read once. Content that could break a promise to the game stops the start.
struct EconomyContent {
  explicit EconomyContent(const Content& content);

  bool IsCurrency(std::string_view id) const { return catalogue.TypeOf(id) == ConfigurationItemType::CURRENCY; }
  /// The deck that a starter bundle gives, validated.
  Deck DeckOf(const StarterDeck& starter) const;

  EconomyConfiguration catalogue;
  EconomyDefinitionGenerator prices;
  DeckConfig deckLimits;
  TicketRules tickets;
  SettlementRules settlement;
  std::map<std::string, PackOdds> packs;
  StarterKit starter;
  DailyRewardsConfig calendar;
  ObjectiveRotation objectives;
  /// By match configuration key.
  std::map<std::string, MatchTerms> matchTerms;
  int adsPerDay = 0;
  int coinsPerAd = 0;

  /// What packs draw from.
  using ItemsByRarity = std::map<eCardRarity, std::vector<std::string>>;
  ItemsByRarity cardPool;
  ItemsByRarity cosmeticPool;
};

}  // namespace marma::server
