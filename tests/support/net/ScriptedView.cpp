/*
 * Works through queued view steps in order and answers the requests for choices without a person.
 * The handlers and choice methods go through Show, which notes a line in shown and then costs a
 * frame, so a test can follow the match from the text.
 */
#include "tests/support/net/ScriptedView.h"

#include "platform/core/Log.h"

namespace marma::testing {

void ScriptedView::Queue(Entry entry) {
  _queue.push_back(std::move(entry));
  // A running Work reaches new entries by itself, so another is spawned only when none runs.
  if (!_isWorking) _steps.Spawn(Work());
}

Task<> ScriptedView::Work() {
  _isWorking = true;
  // An entry is popped after its step is awaited or spawned, so the callable outlives a step that
  // is awaited.
  for (; !_queue.empty(); _queue.pop_front()) {
    Task<> step = _queue.front().step();
    if (_queue.front().isAwaited) {
      co_await step;
    } else {
      _steps.Spawn(std::move(step));
    }
  }
  _isWorking = false;
}

Task<> ScriptedView::Show(const char* what, int number) {
  // Show is no coroutine: the line is in place when the call returns, and just the frame is left
  // to wait for.
  shown.push_back(fmt::format("{0} {1}", what, number));
  Log::Debug("[View] {0}", shown.back());
  return NextFrame();
}

Task<> ScriptedView::ClearFieldHandler() {
  co_await Delay(500ms);
  co_await Show("Cleared", round);
}

Task<> ScriptedView::ShowMatchResultsHandler(EndMatchResult settlement, std::vector<MatchTurnResult> turns) {
  result = std::move(settlement);
  lines = std::move(turns);
  return Show("Results", round);
}

Task<int> ScriptedView::ChooseCardFromHand(int player, ChooseCardFromHandRequest request) {
  co_await Show("ChooseCard", player);
  // The first playable card in the request's order wins; with none playable the reply is kNone.
  for (const CardInput& card : request.cardsInput) {
    if (card.IsPlayable()) co_return card.cardId;
  }
  co_return kNone;
}

Task<int> ScriptedView::ChooseCardFromChoices(int player, ChooseCardFromChoicesRequest request) {
  co_await Show("ChooseFromCards", player);
  co_return request.choices.at(0);
}

Task<int> ScriptedView::ChooseFromChoices(int player, eChoiceType, Ids choices) {
  co_await Show("ChooseOption", player);
  co_return choices.at(0);
}

Task<InputResult> ScriptedView::ShowQuestionAndGetAnswer(int player, ShowQuestionRequest) {
  co_await Show("Question", player);
  // The main player's answer takes answer.resultTime; the other player's comes right after the
  // frame of Show.
  if (player == _mainPlayerId) co_await AwaitQuestionAnswer();
  co_return answer;
}

Task<int> ScriptedView::AwaitQuestionAnswer() {
  co_await Delay(Seconds(answer.resultTime));
  co_return answer.result;
}

}  // namespace marma::testing
