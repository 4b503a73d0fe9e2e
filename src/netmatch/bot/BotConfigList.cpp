/*
 * Supplies the bots' identities and answering skill from one shared configuration asset. A
 * personality names a difficulty, GetBotConfig turns that into a BotConfig, and GetBotAnswer then
 * rolls a time and a correctness for each question. The rolls use the shared random source, so the
 * same question can go differently each time.
 */
#include "netmatch/bot/BotConfigList.h"

#include "foundation/SingletonAsset.h"
#include "platform/core/ExtensionMethods.h"

namespace marma {

BotConfigList& MasterManagerSO::BotConfigList() {
  return SingletonAsset<marma::BotConfigList>::Instance();
}

float BotQuestionDifficultyConfig::GetAnswerTime() const {
  return Random::Shared().Range(minAnswerTimePercent, maxAnswerTimePercent);
}

// The draw starts at 0.01, so a probability of 0 is wrong every time.
bool BotQuestionDifficultyConfig::GetAnswer() const {
  return Random::Shared().Range(0.01f, 1.0f) < correctAnswerProbability;
}

// Speed and correctness are drawn independently, so a quick answer is no likelier to be wrong.
BotAnswer BotConfig::GetBotAnswer(eQuestionDifficulty difficulty) const {
  const BotQuestionDifficultyConfig model = botConfig[difficulty];
  return {model.GetAnswerTime(), model.GetAnswer()};
}

BotPersonality BotConfigList::GetRandomBot() const {
  return ExtensionMethods::GetRandomItem(bots);
}

// A strength that is not listed, such as NoAnswer without an entry, gets the default. The
// reference points into this list and lasts only as long as its entry.
const BotConfig& BotConfigList::GetBotConfig(eBotDifficulty difficulty) const {
  const BotConfig* config = botDifficultyDictionary.Find(difficulty);
  return config ? *config : defaultBotConfig;
}

void BotConfigList::FillBotData() {
  SetDefaultValues(defaultBotPersonality);
  for (BotPersonality& bot : bots) SetDefaultValues(bot);
}

// The stadium is replaced as a whole, while the avatar loses only its fullAvatar. The name is
// copied, so a later change of botName needs another call.
void BotConfigList::SetDefaultValues(BotPersonality& bot) {
  PlayerMatchData& data = bot.botMatchData;
  data.avatar.fullAvatar = "AVATAR_FULLAVATAR__0";
  data.stadium = {
      .graveyard = "STADIUM_GRAVEYARD__0", .deck = "STADIUM_DECK__0", .playground = "STADIUM_PLAYGROUND__0"};
  data.cardBack = "CARDBACK__0";
  data.ball = "BALL__0";
  data.playerName = bot.botName;
}

void BotQuestionDifficultyConfig::Fields(JsonFields& field) {
  field("correctAnswerProbability", correctAnswerProbability);
  field("minAnswerTimePercent", minAnswerTimePercent);
  field("maxAnswerTimePercent", maxAnswerTimePercent);
}

void BotConfig::Fields(JsonFields& field) {
  field("botConfig", botConfig);
}

void BotPersonality::Fields(JsonFields& field) {
  field("BotName", botName);
  field("BotAvatarId", botAvatarId);
  field("BotDifficulty", botDifficulty);
  field("BotMatchData", botMatchData);
}

void BotConfigList::Fields(JsonFields& field) {
  field("defaultBotConfig", defaultBotConfig);
  field("botDifficultyDictionary", botDifficultyDictionary);
  field("defaultBotPersonality", defaultBotPersonality);
  field("bots", bots);
}

}  // namespace marma
