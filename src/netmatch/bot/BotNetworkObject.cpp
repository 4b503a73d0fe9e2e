/*
 * Plays the opponent's side by meeting each request with a delayed choice. A step starts the
 * matching view without waiting for it, thinks for a fixed time and then replies; a question
 * instead waits for its view and then races the human's answer. Cards and answers are picked by
 * static functions that take their random source as an argument, so the choice is separate from
 * the timing.
 */
#include "netmatch/bot/BotNetworkObject.h"

#include <algorithm>

#include "platform/core/ExtensionMethods.h"
#include "platform/core/Log.h"

namespace marma {
namespace {

constexpr Seconds kCardThinkingTime = 2s;
constexpr Seconds kChoiceThinkingTime = 3s;

}  // namespace

BotNetworkObject::BotNetworkObject(const SpawnInfo& spawn)
    : PlayerNetworkObjectBase(spawn, {.chooseCard = 2296108601,
                                      .chooseCardFromChoices = 682402532,
                                      .chooseFromChoices = 333738003,
                                      .showQuestion = 2835795675}) {}

// The request is copied for the view first and moved into PickCard only after the wait. The card
// is offered to _selectedCard directly, whereas the two choice steps reply through a server call.
Task<> BotNetworkObject::ChooseCardStep(ChooseCardFromHandRequest request) {
  Note("Choose Card Started", _playerId);
  Spawn(View().ChooseCardFromHand(_playerId, request));
  Note("Choose Card Ended", _playerId);
  co_await Delay(kCardThinkingTime);
  _selectedCard.Offer({PickCard(std::move(request), _random)});
}

// Works on its own copy of the request, so dropping the unplayable cards leaves the caller's hand
// alone. With nothing playable the result is kNone.
int BotNetworkObject::PickCard(ChooseCardFromHandRequest request, Random& random) {
  std::erase_if(request.cardsInput, std::not_fn(&CardInput::IsPlayable));
  const auto& playable = request.cardsInput;
  return playable.empty() ? kNone : ExtensionMethods::GetRandomItem(playable, random).cardId;
}

Task<> BotNetworkObject::ChooseCardFromChoicesStep(ChooseCardFromChoicesRequest request) {
  Spawn(View().ChooseCardFromChoices(_playerId, request));
  return Pick("Choose Card From Choices", request.choices, ChooseCardFromChoicesResultServerRpc);
}

Task<> BotNetworkObject::ChooseFromChoicesStep(eChoiceType choiceType, std::vector<int> choices) {
  Spawn(View().ChooseFromChoices(_playerId, choiceType, choices));
  return Pick("Choose From Choices", choices, ChooseFromChoicesResultServerRpc);
}

// The choices are taken by value because the callers are plain functions whose own parameters are
// gone before the wait ends. The reply is only a reference, so it must outlive the wait.
Task<> BotNetworkObject::Pick(std::string what, std::vector<int> choices, const ServerRpc<int>& reply) {
  Note(what + " Started", _playerId);
  co_await Delay(kChoiceThinkingTime);
  Note(what + " Ended", _playerId);
  reply(ExtensionMethods::GetRandomItem(choices));
}

Task<> BotNetworkObject::QuestionStep(ShowQuestionRequest request) {
  Log::Debug("Question Received");
  // Over when the human's timer starts, so both clocks start together.
  co_await View().ShowQuestionAndGetAnswer(_playerId, request);

  const InputResult plan = PlanAnswer(_config, request, _random);
  // Waits in whole milliseconds: a planned 12.5 s becomes 12500 ms. If the human is right earlier,
  // kNone goes out at once, though still with the planned time.
  const bool beaten = co_await HumanIsRightWithin(std::chrono::milliseconds(static_cast<int>(plan.resultTime * 1000)));
  ShowQuestionAndGetAnswerServerRpc(beaten ? kNone : plan.result, plan.resultTime);
}

InputResult BotNetworkObject::PlanAnswer(const BotConfig& config, const ShowQuestionRequest& request, Random& random) {
  const auto question = FromJson<DBQuestionSerialization>(request.question);
  const BotAnswer plan = config.GetBotAnswer(question.difficulty);
  const int answer = plan.isCorrect ? kCorrectAnswer : random.Range(1, static_cast<int>(question.answer.size()));
  // Only the time left after the penalty is scaled, and the penalty is then added back. With timer
  // 20, penalty 5 and factor 0.5 this gives 0.5 * 15 + 5 = 12.5. A penalty above the timer leaves
  // nothing to scale, so the time is the penalty itself.
  const float time = plan.timeFactor * std::max(request.timer - request.timePenalty, 0) + request.timePenalty;
  return {answer, time};
}

// A wrong human answer does not end the wait; the bot still takes its full planned time. The
// deadline is fixed before the loop, so frame lengths do not add up into a longer wait.
Task<bool> BotNetworkObject::HumanIsRightWithin(Seconds time) {
  const Task<int> human = View().AwaitQuestionAnswer();
  const Seconds end = Clock::Now() + time;
  while (true) {
    // Looked at last in the frame, so that the human wins a tie.
    co_await EndOfFrame();
    if (human.IsDone() && human.Result() == kCorrectAnswer) co_return true;
    if (Clock::Now() >= end) co_return false;
    // Moves on to the next frame, so that the end of each frame is looked at once.
    co_await NextFrame();
  }
}

}  // namespace marma
