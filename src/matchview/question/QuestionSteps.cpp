/*
 * Takes one question of a turn through the shared panel: asks it, settles the race against the
 * opponent and shows the outcome. The asking step and the step for the opponent's answer meet in
 * the panel's selected answer and clock, so either can end the other's wait. A question that
 * cannot be shown counts as unanswered instead of stopping the turn.
 */
#include "foundation/GameServicesManager.h"
#include "matchview/MatchWorldView.h"
#include "platform/core/Log.h"

// The view's steps from asking the turn's question to showing who won it.
namespace marma {
namespace {

std::optional<DBQuestionSerialization> ReadQuestion(const ShowQuestionRequest& request, const QuestionUI& panel) {
  try {
    auto question = FromJson<DBQuestionSerialization>(request.question);
    if (panel.CanShow(request, question)) return question;
    Log::Error("The question cannot be shown: it does not fit the panel.");
  } catch (const std::exception& error) {
    Log::Error("The question cannot be shown: {0}", error.what());
  }
  return std::nullopt;
}

void ReportAnswer(const DBQuestionSerialization& question, InputResult answer) {
  const auto hundredths = static_cast<int>(std::nearbyint(answer.resultTime * 100.0));
  GameServicesManager::SendAnalyticsEvent("Question_Answer", {{"Answer_Result", answer.result},
                                                              {"Question_Object_ID", question.id},
                                                              {"ElapsedTime", hundredths / 100},
                                                              {"Question_ID", question.questionId},
                                                              {"Question_Difficulty", question.difficulty}});
}

}  // namespace

Task<InputResult> MatchWorldView::AskQuestion(int playerId, ShowQuestionRequest request) {
  QuestionUI& panel = WorldRefs().QuestionUI();
  const auto question = ReadQuestion(request, panel);
  if (!question) {
    // Makes kNone the player's final answer; left at kWaiting, ShowAnswer would wait for answers
    // that never come in.
    panel.SkipQuestion();
    co_return InputResult{};
  }
  if (!IsMainPlayer(playerId)) {
    // The opponent's question opens nothing here; it gives kNone and the clock's reading once the
    // clock runs.
    co_await panel.AwaitQuestionStartAnimationEnd();
    co_return InputResult{kNone, static_cast<float>(panel.Timer().GetElapsedTime().count())};
  }

  QuestionPhase();
  const InputResult answer = co_await panel.ChangeQuestionAndShow(request, *question);
  ReportAnswer(*question, answer);
  // Empty disables the clock, which also ends a wait in ForceAnswerIfNotChanged; the caption then
  // follows from the selected answer.
  co_await panel.ChangeQuestionState(QuestionState::Empty);
  co_return answer;
}

Task<> MatchWorldView::ShowAnswer(int playerId, int answer, float answerTime) {
  QuestionUI& panel = WorldRefs().QuestionUI();
  bool hasLost = IsMainPlayer(playerId) && answer != kCorrectAnswer;
  if (!IsMainPlayer(playerId) && answer == kCorrectAnswer && panel.SelectedAnswer() == QuestionUI::kWaiting) {
    // The opponent may be right before this panel has even come in: the player's time counts from their answers.
    const Seconds shownAt = co_await panel.AwaitAnswersShown();
    // The wait also ends on the player's own final answer, which must stand.
    if (panel.SelectedAnswer() == QuestionUI::kWaiting) {
      // Answers shown at 6 s and an opponent right at 4 s leave the player until 6 s plus
      // QuestionTimerBuffer; if the opponent's time is later than that sum, it is the deadline
      // itself.
      const Seconds deadline = std::max(Seconds(answerTime), shownAt + QuestionTimerBuffer);
      hasLost = co_await panel.ForceAnswerIfNotChanged(kNone, deadline);
    }
  }
  if (hasLost) co_await panel.ChangeQuestionState(QuestionState::Wrong);
}

Task<> MatchWorldView::ShowQuestionResultHandler(int winnerId, bool isVar) {
  if (IsFieldCleared()) co_return;
  QuestionUI& panel = WorldRefs().QuestionUI();
  if (winnerId != kNone) {
    const bool won = IsMainPlayer(winnerId);
    Log::Debug("You Answered {0}", won ? "Correct" : "Wrong");
    // isVar is tested first, so Var is shown whichever player won.
    co_await panel.ChangeQuestionState(isVar ? QuestionState::Var : won ? QuestionState::Right : QuestionState::Flame);
  }
  co_await panel.HideQuestionAnimation();
  IdlePhase();
}

}  // namespace marma
