#pragma once

#include <vector>

#include "rules/IPlayerBehaviour.h"

/// The only way the rules ask a participant anything. A reply comes from another device and is not to be trusted, so
/// each is held against its request, and an illegal one becomes what a time-out would have given.
namespace marma::PlayerInput {

/// A playable card of the request, or `kNone`. A player with nothing to play is not asked.
Task<int> ChooseCardFromHand(IPlayerBehaviour& player, ChooseCardFromHandRequest request);

/// One of the offered cards.
Task<int> ChooseCardFromChoices(IPlayerBehaviour& player, ChooseCardFromChoicesRequest request);

/// One of the offered options.
Task<int> ChooseFromChoices(IPlayerBehaviour& player, eChoiceType choiceType, std::vector<int> choices);

/// One of the question's `answerCount` answers with its time, or no answer.
Task<InputResult> AnswerQuestion(IPlayerBehaviour& player, ShowQuestionRequest request, int answerCount);

}  // namespace marma::PlayerInput
