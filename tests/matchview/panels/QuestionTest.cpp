/*
 * Follows a question from its entrance to its verdict, with the two players racing for the answer.
 * A test starts the question for this player and keeps the pending task, then taps answers, lets
 * the clock run or reports the opponent's answer, and finally awaits the task for the result and
 * its time. Showing the question's result closes the panel, which the next question then uses
 * again. The later tests cover time penalties, unusable questions and a board cleared in the
 * middle of things.
 */
#include "tests/matchview/panels/PanelsTest.h"

namespace marma::testing {
namespace {

class QuestionTest : public PanelsTest {
 protected:
  // Awaiting the opponent's side of the same request brings the test to the point where the clock
  // runs, so waits that follow are measured from there. This player's task is returned still open.
  Task<InputResult> Ask(const ShowQuestionRequest& request) {
    Task<InputResult> asked = view.ShowQuestionAndGetAnswer(kMe, request);
    Await(view.ShowQuestionAndGetAnswer(kThem, request));  // Until the clock runs.
    return asked;
  }
};

TEST_F(QuestionTest, ASecondTryWinsAndTheNextQuestionStartsClean) {
  auto request = Question(2);
  request.affectingCards = {CardId(Effect::K5), CardId(Effect::K7)};
  auto asked = Ask(request);
  player.Wait(2s);
  // A wrong answer uses up the first of two tries and locks its button, but leaves the question
  // open.
  player.Tap(&Answer(1));
  player.Tap(&Answer(1));  // Locked, so it costs no try.
  EXPECT_FALSE(asked.IsDone());
  player.Tap(&Answer(kCorrectAnswer));

  const InputResult answer = Await(std::move(asked));
  EXPECT_EQ(answer.result, kCorrectAnswer);
  EXPECT_NEAR(answer.resultTime, 2.5, 0.5);
  EXPECT_EQ(events["Question_Answer"], (AnalyticsParameters{{"Answer_Result", 0},
                                                            {"Question_Object_ID", "q7"},
                                                            {"ElapsedTime", 2},
                                                            {"Question_ID", 7},
                                                            {"Question_Difficulty", 2}}));
  auto result = view.ShowQuestionResultHandler(kMe, false);
  // The verdict has to be read while the result is still showing, for the panel is gone once the
  // task ends.
  player.Wait(850ms);
  EXPECT_EQ(player.TextOf("Verdict"), "كسبت السؤال!");
  Await(std::move(result));
  EXPECT_FALSE(player.Sees("Question_Text"));

  request = Question();
  request.numberOfAnswers = 2;
  asked = Ask(request);
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("Answer3"));
  // This button was locked by the wrong answer to the previous question; it must be back in its
  // plain tone and take a tap again.
  EXPECT_EQ(Answer(1).CurrentTone(), Button::Tone::Paper);
  player.Tap(&Answer(1));
  EXPECT_EQ(Await(std::move(asked)).result, 1);
  // The third answer is hidden, not removed: the panel still holds three texts.
  EXPECT_THAT(panel.AnswerTexts(), SizeIs(3));
}

TEST_F(QuestionTest, TenSecondsTickElevenTimesAndEndWithNoAnswer) {
  int ticks = 0;
  QuestionTimer::SecondPassed.Subscribe(*this, [&] { ++ticks; });
  const InputResult answer = Await(Ask(Question(2)));
  EXPECT_EQ(answer.result, kNone);
  EXPECT_NEAR(answer.resultTime, 10, 0.03);
  // Both ends of the ten seconds count, which makes 10 + 1 ticks.
  EXPECT_EQ(ticks, 11);
  Await(view.AnswerQuestionHandler(kMe, kNone, kNoTime));
  EXPECT_EQ(player.TextOf("Verdict"), "الوقت خلص");
}

TEST_F(QuestionTest, AnOpponentWhoIsRightLeavesTheirOwnTimeAndAtLeastTwoSeconds) {
  // The time left to this player is the opponent's own time, but at least two seconds: 1.2 becomes
  // 2, no time at all becomes 2, and 6.5 stays.
  for (const auto& [theirs, mine] : {std::pair{1.2f, 2.0}, {kNoTime, 2.0}, {6.5f, 6.5}}) {
    auto asked = Ask(Question());
    // A wrong answer from the opponent must not end the question, or the result would come too
    // early for the times checked below.
    Await(view.AnswerQuestionHandler(kThem, 2, 0.1f));
    Await(view.AnswerQuestionHandler(kThem, kCorrectAnswer, theirs));
    const InputResult answer = Await(std::move(asked));
    EXPECT_EQ(answer.result, kNone);
    EXPECT_NEAR(answer.resultTime, mine, 0.05);
    EXPECT_EQ(player.TextOf("Verdict"), "منافسك جاوب صح قبلك");
    Await(view.ShowQuestionResultHandler(kThem, false));
  }

  auto asked = Ask(Question());
  // The opponent's answer stands at five seconds, so a right tap before then still wins. The race
  // must end as well, though it was lost.
  auto race = view.AnswerQuestionHandler(kThem, kCorrectAnswer, 5);
  player.Tap(&Answer(kCorrectAnswer));
  Await(std::move(race));
  EXPECT_EQ(Await(std::move(asked)).result, kCorrectAnswer);
}

TEST_F(QuestionTest, AnOpponentWhoIsRightWhileThePanelComesInLeavesTwoSecondsFromTheAnswers) {
  // Penalised, the answers come in 3.5 s into the clock.
  for (const auto& [penalty, mine] : {std::pair{0, 2.0}, {3, 5.5}}) {
    SCOPED_TRACE(penalty);
    auto request = Question();
    request.timePenalty = penalty;
    // Not started through Ask, which would wait until the clock runs; the opponent's answer has to
    // arrive before that.
    auto asked = view.ShowQuestionAndGetAnswer(kMe, request);
    Await(view.AnswerQuestionHandler(kThem, kCorrectAnswer, 0.4f), 10s);
    const InputResult answer = Await(std::move(asked));
    EXPECT_EQ(answer.result, kNone);
    EXPECT_NEAR(answer.resultTime, mine, 0.05);
    Await(view.ShowQuestionResultHandler(kThem, false));
  }

  auto asked = view.ShowQuestionAndGetAnswer(kMe, Question());
  auto race = view.AnswerQuestionHandler(kThem, kCorrectAnswer, 0.4f);
  player.WaitUntil([&] { return panel.Timer().IsRunning(); }, "the clock");
  // 1.5 s is past the opponent's 0.4 s but inside the two seconds this player is left, so the tap
  // wins.
  player.Wait(1.5s);
  player.Tap(&Answer(kCorrectAnswer));
  Await(std::move(race));
  EXPECT_EQ(Await(std::move(asked)).result, kCorrectAnswer);
}

TEST_F(QuestionTest, APenaltyRunsTheClockUnderACoverAndTheTimeOutKeepsAFinalAnswer) {
  auto request = Question(2);
  request.timer = 4;
  request.timePenalty = 3;
  auto asked = Ask(request);
  player.Wait(1500ms);
  EXPECT_TRUE(player.Sees("QuestionBlocked_Image"));
  EXPECT_FALSE(player.CanTap(&Answer(kCorrectAnswer)));

  // The clock runs out before the entrance is over.
  player.Wait(2100ms);
  EXPECT_FALSE(player.Sees("QuestionBlocked_Image"));
  // 3.6 s have passed: the 3 s penalty is over and 0.4 s of the clock remain. The tap goes to the
  // button's position because the answers are still coming in.
  player.TapAt(Answer(kCorrectAnswer).Position().XY());
  EXPECT_EQ(Await(std::move(asked)).result, kCorrectAnswer);
}

TEST_F(QuestionTest, AnUnusableQuestionIsAnsweredAtOnceAndTheTurnGoesOn) {
  ExpectError("The question cannot be shown");
  // The first text is not valid JSON; the second is, but has a single answer.
  for (const char* text : {"{", R"({"question":"?","answer":["only"]})"}) {
    auto request = Question();
    request.question = text;
    for (const int id : kPlayers) EXPECT_EQ(Await(view.ShowQuestionAndGetAnswer(id, request), 100ms).result, kNone);
    // The short limits prove that nothing waits on a panel that never came up: the opponent's time
    // is 4 s, yet this must end within one.
    Await(view.AnswerQuestionHandler(kThem, kCorrectAnswer, 4), 1s);
    Await(view.AnswerQuestionHandler(kMe, kNone, kNoTime), 1s);
    Await(view.ShowQuestionResultHandler(kThem, false), 5s);
  }
}

TEST_F(QuestionTest, ClearingTheBoardEndsEveryWaitOpenOrLater) {
  auto asked = Ask(Question());
  auto race = view.AnswerQuestionHandler(kThem, kCorrectAnswer, 9);
  auto pick = view.ChooseFromChoices(kMe, eChoiceType::Teams, {0, 1, 2});
  auto scoring = view.ShowAndUpdateScoreHandler({});
  Await(view.ClearFieldHandler());
  EXPECT_TRUE(asked.IsDone() && race.IsDone() && pick.IsDone() && scoring.IsDone());
  // A wait opened after the clearing must end at once too, or the caller would hang on a board
  // that is gone.
  EXPECT_TRUE(view.ChooseCardFromHand(kMe, {}).IsDone());
  player.Wait(3s);
  for (const char* part : {"Question_Text", "CategoryOption1", "OwnBoard/Container", "OwnAvatar", "EmoteButton"}) {
    EXPECT_FALSE(player.Sees(part)) << part;
  }
}

}  // namespace
}  // namespace marma::testing
