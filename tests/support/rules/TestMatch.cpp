/*
 * Sets up a match between two scripted players and runs it phase by phase. A test usually calls
 * Deal for both sides, which gives the host and the Screen the same cards, and then PlayTurn; from
 * there on the Screen changes only through what the participants are told. Questions and their
 * choices are generated, so no question data is needed.
 */
#include "tests/support/rules/TestMatch.h"

namespace marma::testing {

MatchConfig ThreeOfEachChoice() {
  using enum eChoiceType;
  MatchConfig config;
  config.questionConfig.choicesSort = {Players, Teams, CupsAndTournaments, Difficulty};
  for (const eChoiceType type : {Players, Teams, CupsAndTournaments, Difficulty, CardsTypes}) {
    for (int index = 0; index < 3; ++index) {
      // The type whose number is 2 gets the tags 30, 31 and 32. With three options to a type the
      // ranges never overlap, so a tag tells both type and option.
      config.questionConfig.choices[type].choiceDetailsList.push_back({.tags = {10 * (ToInt(type) + 1) + index}});
    }
  }
  return config;
}

Task<std::optional<DBQuestionSerialization>> EndlessQuestions::GetQuestion(QuestionRequest& request,
                                                                           const QuestionConfig& config) {
  tags = request.CreateRawRequest(config).tags;
  // The id counts the earlier questions in the request: after two of them it is "q2".
  DBQuestionSerialization question{.id = "q" + std::to_string(request.lastQuestions.size()), .answer = {"a", "b", "c"}};
  co_return question;
}

// The engine is given the addresses of the players and of questions, and is declared after them,
// so they exist when it is built.
TestMatch::TestMatch(std::optional<QuestionHandlers> sources, MatchConfig config)
    : engine({&player[0], &player[1]}, cards, state, sources.value_or(QuestionHandlers{&questions}),
             std::move(config)) {}

void TestMatch::Deal(int to, std::string_view hand, std::string_view deck, std::string_view graveyard) {
  NetworkPlayerData& dealt = cards.GetPlayer(to);
  dealt.deck = Cards(deck);
  for (const int card : Cards(hand)) dealt.hand.Add(card);
  for (const int card : Cards(graveyard)) dealt.graveyard.Add(card);
  // Copied last, so the screen starts with exactly the host's cards. A second Deal to the same
  // player replaces the deck but adds to the hand and graveyard.
  screen.board[to] = dealt;
}

void TestMatch::PlayTurn(const std::function<void()>& afterPhase) {
  // The phases depend on this order. Each must finish within the 5 seconds given to Await, and
  // afterPhase runs after all five, EndTurn included.
  for (const auto phase :
       {&NetworkMatch::StartTurn, &NetworkMatch::PreQuestionEffectPhase, &NetworkMatch::QuestionPhase,
        &NetworkMatch::PostQuestionEffectPhase, &NetworkMatch::EndTurn}) {
    Await((engine.*phase)(), 5s);
    afterPhase();
  }
}

void TestMatch::PlayTurnAsDealt() {
  // Both counts are cleared before StartTurn runs; this touches the current turn's state alone.
  state.GetCurrentTurnState().drawCount = {0, 0};
  PlayTurn();
}

}  // namespace marma::testing
