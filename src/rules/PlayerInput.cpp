/*
 * Passes each request to the participant, awaits the reply and checks it against that same request
 * before the rules see it. The fallback depends on what was asked: a hand card becomes `kNone`, a
 * choice becomes a random offered item, and an answer becomes a default `InputResult`.
 */
#include "rules/PlayerInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ExtensionMethods.h"

namespace marma::PlayerInput {
namespace {

// With an offer of 4 and 7, a pick of 9 becomes one of those two at random.
int OfferedOrRandom(int pick, const std::vector<int>& offer) {
  return std::ranges::count(offer, pick) > 0 ? pick : ExtensionMethods::GetRandomItem(offer);
}

}  // namespace

Task<int> ChooseCardFromHand(IPlayerBehaviour& player, ChooseCardFromHandRequest request) {
  if (!request.HasPlayableCard()) co_return kNone;
  const InputResult reply = co_await player.ChooseCardFromHand(request, /*ignoreQueue=*/true);
  co_return request.CanPlay(reply.result) ? reply.result : kNone;
}

Task<int> ChooseCardFromChoices(IPlayerBehaviour& player, ChooseCardFromChoicesRequest request) {
  const InputResult reply = co_await player.ChooseCardFromChoices(request, /*ignoreQueue=*/false);
  co_return OfferedOrRandom(reply.result, request.choices);
}

Task<int> ChooseFromChoices(IPlayerBehaviour& player, eChoiceType choiceType, std::vector<int> choices) {
  const InputResult reply = co_await player.ChooseFromChoices(choiceType, choices, /*ignoreQueue=*/false);
  co_return OfferedOrRandom(reply.result, choices);
}

// The bot may pick a wrong answer that is not on screen, and may answer after the timer: neither is checked.
Task<InputResult> AnswerQuestion(IPlayerBehaviour& player, ShowQuestionRequest request, int answerCount) {
  const InputResult reply = co_await player.ShowQuestionAndGetAnswer(request, /*ignoreQueue=*/true);
  // `kNone` passes as no answer, so with three answers the legal range is -1 to 2.
  const bool isAnswer = reply.result >= kNone && reply.result < answerCount;
  // The lower time wins a turn that comes down to the clock, so a negative one would beat any real
  // answer; NaN and infinity fail too.
  const bool isTime = std::isfinite(reply.resultTime) && reply.resultTime >= 0;
  co_return isAnswer&& isTime ? reply : InputResult{};
}

}  // namespace marma::PlayerInput
