#pragma once

#include <string>
#include <vector>

#include "economy/records/PlayerMatchData.h"
#include "foundation/MasterManagerSO.h"
#include "platform/core/SerializableDictionary.h"
#include "rules/Question.h"

namespace marma {

MARMA_ENUM(eBotDifficulty, NoAnswer = -1, Easy, Normal, Hard, VeryHard, Extreme);

/// How a bot fares with the questions of one difficulty. Times are shares of the question's time.
struct BotQuestionDifficultyConfig {
  float correctAnswerProbability = 0.5f;
  float minAnswerTimePercent = 0.3f;
  float maxAnswerTimePercent = 0.9f;

  float GetAnswerTime() const;
  /// Whether the bot is right this time.
  bool GetAnswer() const;

  void Fields(JsonFields& field);
};

struct BotAnswer {
  float timeFactor = 0;
  bool isCorrect = false;
};

/// How well the bots of one strength answer. A question difficulty that is not listed gets the defaults.
struct BotConfig {
  SerializableDictionary<eQuestionDifficulty, BotQuestionDifficultyConfig> botConfig;

  BotAnswer GetBotAnswer(eQuestionDifficulty difficulty) const;
  BotAnswer GetBotAnswer(int difficulty) const { return GetBotAnswer(static_cast<eQuestionDifficulty>(difficulty)); }

  void Fields(JsonFields& field);
};

/// Who the bot is for one match.
struct BotPersonality {
  std::string botName;
  std::string botAvatarId;
  eBotDifficulty botDifficulty = eBotDifficulty::Easy;
  PlayerMatchData botMatchData;

  void Fields(JsonFields& field);
};

/// The bots that stand in for a missing opponent, and how well each strength answers.
struct BotConfigList {
  static constexpr std::string_view kFile = "bots.json";

  BotConfig defaultBotConfig;
  SerializableDictionary<eBotDifficulty, BotConfig> botDifficultyDictionary;
  /// The opponent of the tutorial matches.
  BotPersonality defaultBotPersonality;
  std::vector<BotPersonality> bots;

  BotPersonality GetRandomBot() const;
  const BotPersonality& GetDefaultBot() const { return defaultBotPersonality; }
  const BotConfig& GetBotConfig(eBotDifficulty difficulty) const;

  /// Authoring: gives every bot the plain cosmetics, and its own name in its match data.
  void FillBotData();
  static void SetDefaultValues(BotPersonality& bot);

  void Fields(JsonFields& field);
};

}  // namespace marma
