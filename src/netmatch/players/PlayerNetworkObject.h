#pragma once

#include "netmatch/players/PlayerNetworkObjectBase.h"

namespace marma {

/// Player 0 is the host's; any other device plays player 1.
constexpr int PlayerIndexOf(ClientId client) {
  return client == kHostId ? 0 : 1;
}

/// A human's side: the device that owns the object asks its player, and the other shows the opponent deciding.
class PlayerNetworkObject final : public PlayerNetworkObjectBase {
 public:
  explicit PlayerNetworkObject(const SpawnInfo& spawn);

  int PlayerId() const override { return PlayerIndexOf(_network.OwnerClientId()); }

 private:
  Task<> ChooseCardStep(ChooseCardFromHandRequest request) override;
  Task<> ChooseCardFromChoicesStep(ChooseCardFromChoicesRequest request) override;
  Task<> ChooseFromChoicesStep(eChoiceType choiceType, std::vector<int> choices) override;
  Task<> QuestionStep(ShowQuestionRequest request) override;

  Task<> Reply(std::string what, Task<int> choice, const ServerRpc<int>& reply);
};

}  // namespace marma
