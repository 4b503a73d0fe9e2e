#pragma once

#include "netmatch/bot/BotConfigList.h"
#include "netmatch/players/PlayerNetworkObjectBase.h"
#include "platform/core/Random.h"

namespace marma {

/// The opponent of a player who has none. It lives on the host, is shown like any opponent, and meets the requests
/// itself, taking about as long as a person would.
class BotNetworkObject final : public PlayerNetworkObjectBase {
 public:
  static constexpr std::string_view kTemplate = "BotNetworkObject";

  explicit BotNetworkObject(const SpawnInfo& spawn);

  int PlayerId() const override { return _playerId; }
  bool IsBot() const override { return true; }
  void SetId(int playerId) { _playerId = playerId; }
  void SetConfig(BotConfig config) { _config = std::move(config); }

  /// The card the bot plays from what it is offered: any playable one, never a pass while one is playable.
  static int PickCard(ChooseCardFromHandRequest request, Random& random);
  /// The answer the bot means to give to a question, and the time it takes, unless the human is right first.
  static InputResult PlanAnswer(const BotConfig& config, const ShowQuestionRequest& request, Random& random);

 private:
  /// No device has this id in a bot match, so the bot's whole-screen steps are shown nowhere.
  ClientId ScreenClientId() const override { return _playerId; }
  int AskedId() const override { return _playerId; }

  Task<> ChooseCardStep(ChooseCardFromHandRequest request) override;
  Task<> ChooseCardFromChoicesStep(ChooseCardFromChoicesRequest request) override;
  Task<> ChooseFromChoicesStep(eChoiceType choiceType, std::vector<int> choices) override;
  Task<> QuestionStep(ShowQuestionRequest request) override;

  Task<> Pick(std::string what, std::vector<int> choices, const ServerRpc<int>& reply);
  Task<bool> HumanIsRightWithin(Seconds time);

  BotConfig _config;
  Random _random = Random::Shared().Fork();
  int _playerId = 1;
};

}  // namespace marma
