/*
 * Carries the rules' requests to the local view and sends the player's reply back to the host. The
 * three card and choice steps share Reply, which waits for the view and then answers through the
 * server call it was given; a question has its own path, because its answer carries a time as well
 * as a number.
 */
#include "netmatch/players/PlayerNetworkObject.h"

#include "platform/core/Log.h"

namespace marma {

PlayerNetworkObject::PlayerNetworkObject(const SpawnInfo& spawn)
    : PlayerNetworkObjectBase(spawn, {.chooseCard = 1648821430,
                                      .chooseCardFromChoices = 2241056017,
                                      .chooseFromChoices = 4226427930,
                                      .showQuestion = 2950936346}) {}

Task<> PlayerNetworkObject::ChooseCardStep(ChooseCardFromHandRequest request) {
  return Reply("Choose Card", View().ChooseCardFromHand(PlayerId(), request), ChooseCardResultServerRpc);
}

Task<> PlayerNetworkObject::ChooseCardFromChoicesStep(ChooseCardFromChoicesRequest request) {
  return Reply("Choose Card From Choices", View().ChooseCardFromChoices(PlayerId(), request),
               ChooseCardFromChoicesResultServerRpc);
}

Task<> PlayerNetworkObject::ChooseFromChoicesStep(eChoiceType choiceType, std::vector<int> choices) {
  return Reply("Choose From Choices", View().ChooseFromChoices(PlayerId(), choiceType, choices),
               ChooseFromChoicesResultServerRpc);
}

Task<> PlayerNetworkObject::Reply(std::string what, Task<int> choice, const ServerRpc<int>& reply) {
  Note(what + " Started", AskedId());
  const int chosen = co_await choice;
  // The view also runs on the device that merely shows the opponent deciding. That device stops
  // here, or the host would get a second reply for a slot that the first one has closed. Ownership
  // is tested after the wait, so it is the owner at that moment who answers.
  if (!_network.IsOwner()) co_return;
  Note(what + " Ended", AskedId());
  reply(chosen);
}

Task<> PlayerNetworkObject::QuestionStep(ShowQuestionRequest request) {
  Log::Debug("Question Received");
  const InputResult answer = co_await View().ShowQuestionAndGetAnswer(PlayerId(), request);
  ShowQuestionAndGetAnswerServerRpc(answer.result, answer.resultTime);
}

}  // namespace marma
