/*
 * Plays turns of a match with scripted players and checks what they are shown and what the match
 * state records. TestMatch takes the cards and inputs, the engine runs the turn, and the calls to
 * both players land in one list of steps, so their order across players can be checked too.
 * Scripts and state have to be set before PlayTurn, which moves on to the next turn. The rule for
 * who wins a question is tested directly on TurnState.
 */
#include <limits>

#include "economy/records/EndMatchResult.h"
#include "tests/support/rules/TestMatch.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using NetworkMatchTest = RuntimeTest;

TEST_F(NetworkMatchTest, TellsBothPlayersEveryStepInOrder) {
  TestMatch match;
  // The empty string is the hand and the last argument the deck. Five cards are needed: three for
  // the opening draw, one for the turn's draw, and A3 for the draw that A8 causes later.
  match.Deal(0, "", "T2 A1 A1 A1 A3");
  match.Deal(1, "", "A8 K5 K5 K5");
  // The second entry answers the second "play?", which comes after T2 has swapped an A1 for a K5
  // and moved to field 1.
  match.player[0].plays = {CardId(Effect::T2), CardId(Effect::A1)};
  match.player[0].answer = kRightAndFast;
  // The delay puts this player's summon and answer behind the other's in the list. The win still
  // goes to player 0, as the reported times 1 and 5 decide and not the order of arrival.
  match.player[0].thinkingFrames = 2;
  match.player[1].plays = {CardId(Effect::A8)};
  match.player[1].answer = kRightButSlow;

  // The decks and the opening draw belong to StartMatch; tests that go straight to PlayTurn begin
  // with whatever was dealt.
  Await(match.engine.StartMatch());
  match.PlayTurn();

  // clang-format off
  const std::vector<std::string> expected{
      "0 deck T2 A1 A1 A1 A3", "1 deck A8 K5 K5 K5", "0 draw T2 A1 A1 &", "1 draw A8 K5 K5",
      "0 draw A1 &", "1 draw K5", "0 turn 1", "1 turn 1",
      "0 play? &", "1 play? &", "1 summon A8", "0 summon T2", "0 reveal T2 A8", "1 reveal T2 A8",
      "0 activate T2", "0 ball to 0 Hand", "0 Give from 0 Hand?",
      "0 ball to 1 Hand", "0 take K5", "0 ball to 0 Hand", "1 take A1",
      "0 move T2 to 1", "0 ball to 0 Hand", "0 play? &", "0 summon A1 face up",
      "1 activate A8", "1 ball to 0 Deck", "0 draw A3",
      "0 question? &", "1 question? &", "1 answer 0 at 5", "0 answer 0 at 1", "0 winner 0 by VAR", "1 winner 0 by VAR",
      "0 activate A1", "0 score 0:0, +2 for 0 by A1", "1 score 0:0, +2 for 0 by A1",
      "0 clear A1 from 0 &", "0 clear T2 from 1 &", "1 clear A8 from 0"};
  // clang-format on
  EXPECT_EQ(match.screen.steps, expected);
}

TEST_F(NetworkMatchTest, ATurnWithoutCardsOrAQuestionAsksNothing) {
  // With no handler there is no question, and with no cards nobody is prompted to play, yet the
  // turn is scored and the index advances.
  TestMatch match(QuestionHandlers{});
  match.PlayTurn();
  EXPECT_THAT(match.screen.steps,
              ElementsAre("0 draw ", "1 draw ", "0 turn 1", "1 turn 1", "0 score 0:0", "1 score 0:0"));
  EXPECT_THAT(match.state.lastQuestionsIds, IsEmpty());
  EXPECT_EQ(match.state.currentTurnIndex, 1);
}

TEST_F(NetworkMatchTest, AFailedConditionIsDiscardedUnseen) {
  TestMatch match;
  match.Deal(0, "K9");
  match.player[0].plays = {CardId(Effect::K9)};
  match.PlayTurn();
  EXPECT_THAT(match.screen.steps, AllOf(Contains("0 clear K9 from 0"), Not(Contains("0 activate K9"))));
}

TEST_F(NetworkMatchTest, AnAnswerThatCannotWinOnSpeedIsShownWithoutItsTime) {
  TestMatch match;
  match.state.GetCurrentTurnState().questionAnswerModes[1] = QuestionAnswerMode::NotPreferred;
  match.player[1].answer = kRightAndFast;
  match.PlayTurn();
  EXPECT_THAT(match.screen.steps, Contains("1 answer 0 at -1"));
  // The time is hidden on the screen alone; the record keeps the real one.
  EXPECT_EQ(match.state.turnStates[0].answerTimes[1], 1);
}

TEST(QuestionWinner, FollowsTheAnswersTheModesAndThenTheClock) {
  using enum QuestionAnswerMode;
  struct Case {
    PerPlayer<int> answers;
    PerPlayer<float> times;
    PerPlayer<QuestionAnswerMode> modes;
    int winner;
    bool isVar;
  };
  // Answer 0 is the right one. A Blocked player cannot win, and Normal beats NotPreferred even at
  // 9 against 1. The clock decides, and VAR is reported, when both are right in the same unblocked
  // mode; equal times go to player 1.
  for (const Case& test : std::initializer_list<Case>{
           {{-1, -1}, {-1, -1}, {Normal, Normal}, kNone, false},
           {{1, 0}, {1, 9}, {Normal, NotPreferred}, 1, false},
           {{0, 2}, {1, 9}, {Blocked, Normal}, kNone, false},
           {{0, 0}, {1, 2}, {Normal, Normal}, 0, true},
           {{0, 0}, {2, 2}, {Normal, Normal}, 1, true},
           {{0, 0}, {1, 2}, {NotPreferred, NotPreferred}, 0, true},
           {{0, 0}, {1, 9}, {NotPreferred, Normal}, 1, false},
           {{0, 0}, {1, 9}, {Blocked, NotPreferred}, 1, false},
           {{0, 0}, {9, 1}, {Normal, Blocked}, 0, false},
           {{0, 0}, {1, 2}, {Blocked, Blocked}, kNone, false},
       }) {
    const TurnState turn{.answers = test.answers, .answerTimes = test.times, .questionAnswerModes = test.modes};
    EXPECT_EQ(turn.GetQuestionWinner(), test.winner) << ToJson(turn);
    EXPECT_EQ(turn.CheckVar(), test.isVar) << ToJson(turn);
  }
}

TEST_F(NetworkMatchTest, AnIllegalAnswerIsNoAnswer) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const InputResult none;
  for (const auto& [given, counted] : std::initializer_list<std::pair<InputResult, InputResult>>{
           {{3, 1}, none},
           {{-2, 1}, none},
           {{0, -0.5}, none},
           {{0, kInfinity}, none},
           {{0, std::nanf("")}, none},
           {{kNone, 10}, {kNone, 10}},
           {{2, 12}, {2, 12}},  // The bot's: not on a screen of two answers, and after the timer.
       }) {
    TestMatch match;
    // Answer 2 still counts with this set to 2, while 3 does not, so this field is not the limit
    // applied to an incoming answer.
    match.state.GetCurrentTurnState().numberOfAnswers[1] = 2;
    match.player[1].answer = given;
    match.PlayTurn();
    const TurnState& turn = match.state.turnStates[0];
    // The stored values are compared with the expected ones, which are never NaN, so equality
    // works for the NaN case as well.
    EXPECT_EQ((InputResult{turn.answers[1], turn.answerTimes[1]}), counted) << given.result << " " << given.resultTime;
  }
}

TEST_F(NetworkMatchTest, ACardThatWasNotOfferedIsNeitherPlayedNorPicked) {
  TestMatch match;
  match.Deal(0, "K5");
  match.player[0].plays = {CardId(Effect::A6)};
  match.Deal(1, "A2 K5");
  match.player[1].plays = {CardId(Effect::A2)};
  // A6 is not among the cards to pick from, so the K5 left in the hand after A2 is discarded
  // instead.
  match.player[1].onPick = [](const auto&) { return CardId(Effect::A6); };
  match.PlayTurn();
  EXPECT_THAT(match.screen.steps, IsSupersetOf({"0 reveal - A2", "1 discard K5"}));
}

TEST_F(NetworkMatchTest, TheEndShowsEachPlayerTheirSettlementAndTheRunningScore) {
  TestServer server;
  Services& services = server.InstallSignedInServices();
  services.analytics.StartDataCollection();
  const PerPlayer<EndMatchResult> settlements;

  TestMatch match;
  match.player[1].isBot = true;
  // The running score is held at zero after each turn: 1:0, then -2:1 shown as 0:1, then 2:1.
  // Clamping the sum at the end would give 0:1 and no win. The empty fourth turn, where the index
  // stands, produces no result.
  match.state.turnStates = {{.score = {1, 0}}, {.score = {-3, 1}}, {.answers = {0, 1}, .score = {2, 0}}, {}};
  match.state.currentTurnIndex = 3;
  Await(match.engine.EndMatch({&settlements[0], &settlements[1]}, std::nullopt));

  for (const int player : kPlayers) {
    // Addresses are compared, so each player must be handed their own settlement object.
    EXPECT_EQ(match.player[player].settlement, &settlements[player]);
    EXPECT_THAT(match.player[player].turnResults,
                ElementsAre(MatchTurnResult{{1, 0}}, MatchTurnResult{{0, 1}}, MatchTurnResult{{2, 1}, {0, 1}}));
  }
  // The event is looked for in the server's last request, so it has to be sent before the check.
  Await(services.analytics.Flush());
  EXPECT_THAT(server.Requests().back().body,
              AllOf(HasSubstr("MatchResultEvent2"), HasSubstr(R"("Is_Bot":true)"), HasSubstr(R"("Result":"Win")")));
}

}  // namespace
}  // namespace marma::testing
