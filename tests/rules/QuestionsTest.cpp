/*
 * Follows a question from the request to the player's screen. Tags from the configuration and from
 * the players' picks are merged into a request, the question handlers are tried in turn, and the
 * backup bank serves when the server's reply is unusable. The bank's own filling is tested with a
 * scripted reply and against the test server.
 */
#include "rules/BackupQuestionsSo.h"
#include "rules/Match_API_Center.h"
#include "tests/support/rules/TestMatch.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using Questions = RuntimeTest;

DBQuestionSerialization Question(std::string id, int difficulty = 0) {
  return {.id = std::move(id), .answer = {"a", "b", "c"}, .tags = {difficulty}, .difficulty = difficulty};
}

TEST_F(Questions, ARequestMergesTheConfiguredAndThePickedTags) {
  using enum eChoiceType;
  QuestionConfig config{.tags = {7}, .choicesSort = {Players, Teams}, .excludedChoices = {Teams}};
  QuestionRequest request;
  EXPECT_THAT(request.CreateRawRequest(config).tags, ElementsAre(7));
  // Picks are kept by choice type, so the later Teams pick joins this one instead of replacing it.
  request.SetTags({3}, {}, Players);
  EXPECT_THAT(request.CreateRawRequest(config).tags, ElementsAre(7, 3));
  // Teams is an excluded choice, so picking it drops the configured tag 7 and leaves 3 and 12, in
  // the order of choicesSort. With the flag set below, 7 comes back at the end.
  request.SetTags({12}, {"q"}, Teams);
  EXPECT_THAT(request.CreateRawRequest(config).tags, ElementsAre(3, 12));
  config.addTagToExcludedChoices = true;
  EXPECT_EQ(ToJson(request.CreateRawRequest(config)), R"({"tags":[3,12,7],"last_questions":["q"],"version":"v2"})");
}

TEST_F(Questions, AnOfferHasTheForcedOptionsFirstAndTheRestAtRandom) {
  MatchConfig config;
  config.questionConfig.choices[eChoiceType::Teams].choiceDetailsList = {{.force = true}, {}, {}, {.force = true}, {}};
  std::set<std::vector<int>> offers;
  // Options 0 and 3 are forced, leaving one place for 1, 2 or 4. With even odds, fifty offers miss
  // one of the three about five times in a billion, and the set sorts them for the comparison.
  for (int attempt = 0; attempt < 50; ++attempt) offers.insert(config.GetThreeRandomChoices(eChoiceType::Teams, 3));
  EXPECT_THAT(offers, ElementsAre(ElementsAre(0, 3, 1), ElementsAre(0, 3, 2), ElementsAre(0, 3, 4)));
  EXPECT_THROW(config.GetThreeRandomChoices(eChoiceType::Teams, 6), std::out_of_range);
  EXPECT_THROW(config.GetThreeRandomChoices(eChoiceType::Players, 3), std::out_of_range);
}

TEST_F(Questions, TheBackupBankPrefersTheWantedDifficultyUntilItRunsOut) {
  BackupQuestionsSo bank;
  bank.questions = {Question("easy", 1), Question("hard", 3), Question("asked", 3)};
  // The loop ends because each id it receives joins lastQuestions; without that the bank would
  // keep offering "hard".
  QuestionRequest request{.difficulty = 3, .lastQuestions = {"asked"}};
  while (const auto question = Await(bank.GetQuestion(request, {}))) request.lastQuestions.push_back(question->id);
  EXPECT_THAT(request.lastQuestions, ElementsAre("asked", "hard", "easy"));
}

TEST_F(Questions, EveryTurnOfTheRecordNamesTheMatchsOwnListOfAskedQuestions) {
  TestMatch match;
  for (int turn = 0; turn < 3; ++turn) match.PlayTurn();
  // Each source was asked to leave out the questions before its turn, and the list grew on after it.
  EXPECT_THAT(match.state.lastQuestionsIds, ElementsAre("q0", "q1", "q2"));
  const Json record(match.state);
  // A copy taken when the turn was played would leave the first turn with an empty list here.
  for (const Json& turn : record["TurnStates"].AsArray()) {
    EXPECT_EQ(turn["QuestionRequest"]["last_questions"], record["LastQuestionsIds"]);
  }
}

TEST_F(Questions, FillingTheBankKeepsWhatCameBeforeAFailure) {
  BackupQuestionsSo bank;
  bank.questions = {Question("old")};
  std::vector<std::string> filters;
  const auto post = [&](std::string filter) {
    filters.push_back(std::move(filter));
    const Completion<std::string> reply;
    // The filter is stored before this test, so size 1 means the first call. It yields one
    // question of the five wanted; the empty list that follows ends the filling with JsonError
    // instead of asking forever.
    reply.Resolve(filters.size() == 1 ? ToJson(std::vector{Question("new")}) : "[]");
    return reply.Wait();
  };
  EXPECT_THROW(Await(bank.GenerateQuestions(5, post)), JsonError);
  EXPECT_EQ(bank.questions, (std::vector{Question("old"), Question("new")}));
  EXPECT_EQ(filters.back(), R"({"tags":[],"last_questions":["old","new"],"version":"v2"})");
}

TEST_F(Questions, TheWebServiceFillsTheBankWithoutASignIn) {
  TestServer server;
  server.InstallServices();
  BackupQuestionsSo bank;
  Await(bank.GenerateQuestions(2, Match_API_Center::PostFilter));
  EXPECT_THAT(bank.questions, SizeIs(2));
  EXPECT_THROW(Await(Match_API_Center::PostFilter("[")), std::runtime_error);
}

TEST_F(Questions, TheServerIsAskedForThePickedCategoryAndTheDeviceCanReadItsQuestion) {
  TestServer server;
  server.InstallSignedInServices();
  const auto config = LoadJson<MatchConfig>(ContentPath("server/remote-config/Default_Match.json"));
  TestMatch match(CreateDefaultQuestionHandlers(), config);
  match.Deal(0, "K6");
  match.player[0].plays = {CardId(Effect::K6)};
  match.PlayTurn();

  const std::string& text = match.player[1].lastQuestion.question;
  const auto question = FromJson<DBQuestionSerialization>(text);
  // Without this check a question from a later handler could pass for the server's.
  EXPECT_FALSE(WasLogged("Trying Next Question Handler"));
  EXPECT_THAT(match.state.lastQuestionsIds, ElementsAre(question.id));
  // The tag comes from the pick that K6 led to, and at(0) throws if the request has none.
  EXPECT_THAT(question.tags, Contains(match.state.turnStates[0].questionRequest.tags.at(0)));
  EXPECT_EQ(Json::Parse(text)["ID"], Json(question.id));
  EXPECT_EQ(Json::Parse(text)["QuestionId"], Json(question.questionId));
}

TEST_F(Questions, WhateverTheServerGetsWrongTheBackupBankStepsIn) {
  TestServer server;
  server.InstallSignedInServices();
  // This is the bank's sole question, so its id shows that the fallback was used.
  MasterManagerSO::BackupQuestionsSo().questions = {Question("backup")};
  const auto ask = [] {
    // A new match starts with no asked questions, which lets the same backup question be served
    // again and again.
    TestMatch match(CreateDefaultQuestionHandlers());
    match.PlayTurn();
    return FromJson<DBQuestionSerialization>(match.player[0].lastQuestion.question);
  };
  const auto askWithReply = [&](const std::string& list) {
    // The list is itself sent as a JSON string, so "no list" is a valid body whose content fails
    // to parse as a list.
    server.ReplyNext("GetQuestion", {.status = 200, .body = ToJson(list)});
    return ask();
  };

  for (const char* list : {
           "[]",
           "no list",
           R"([{"_id": "untagged", "answer": ["a", "b", "c"], "tags": []}])",
           R"([{"_id": "two answers", "answer": ["a", "b"], "tags": [1]}])",
           R"([{"_id": "too hard", "answer": ["a", "b", "c"], "tags": [5]}])",
           R"([{"_id": "too easy", "answer": ["a", "b", "c"], "tags": [-1]}])",
       }) {
    EXPECT_EQ(askWithReply(list).id, "backup") << list;
  }
  // The difficulty is taken from the tag, so 4 replaces the 9 in the reply, and the empty second
  // entry does no harm.
  EXPECT_EQ(askWithReply(R"([{"_id": "first", "answer": ["a", "b", "c"], "tags": [4], "difficulty": 9}, {}])"),
            Question("first", 4));

  // This comes last because it holds for the requests that follow.
  server.SetReachable(false);
  EXPECT_EQ(ask().id, "backup");
}

}  // namespace
}  // namespace marma::testing
