/*
 * Answers for the local player without asking: a choice yields `kNone` and a question yields a
 * default `InputResult`.
 */
#include "matchview/MatchWorldView.h"

// The steps of a view without panels: it shows the cards, and passes every request.
namespace marma {

void MatchWorldView::HandlePlayerChoice(GameActionCardBehaviour& card) {
  // Held weakly, so remembering the card does not keep it alive.
  _selectedCard = &card;
}
void MatchWorldView::EndingPlayingPhase() {
  _selectedCardId = kNone;
}
Task<int> MatchWorldView::AskForCard(int, ChooseCardFromHandRequest) {
  // Nothing is awaited here, so `ChooseCardFromHand` passes on `kNone`, which plays no card,
  // whether or not the board has been cleared.
  co_return kNone;
}
Task<int> MatchWorldView::AskForCardChoice(int, ChooseCardFromChoicesRequest) {
  co_return kNone;
}
Task<int> MatchWorldView::AskForOption(int, eChoiceType, std::vector<int>) {
  co_return kNone;
}
Task<InputResult> MatchWorldView::AskQuestion(int, ShowQuestionRequest) {
  co_return {};
}
Task<int> MatchWorldView::AwaitFinalAnswer() {
  co_return kNone;
}
Task<> MatchWorldView::ShowAnswer(int, int, float) {
  return {};
}
Task<> MatchWorldView::ShowQuestionResultHandler(int, bool) {
  return {};
}
Task<> MatchWorldView::StartNewTurnHandler(int) {
  return {};
}
Task<> MatchWorldView::ShowAndUpdateScoreHandler(ShowAndUpdateScoreRequest) {
  return {};
}

}  // namespace marma
