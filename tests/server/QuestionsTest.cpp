#include "platform/core/Paths.h"
#include "server/questions/QuestionBank.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using server::QuestionBank;

TEST(Questions, TagsAreGivenUpFromTheEndBeforeAQuestionIsRepeatedOrWithheld) {
  const TemporaryFolder folder;
  std::vector<QuestionBank::Question> questions;
  for (const auto& [id, tags] : std::map<std::string, std::vector<int>>{
           {"all", {2, 10, 20}}, {"two", {1, 20, 10}}, {"first", {2, 10}}, {"none", {2, 20}}}) {
    questions.push_back({._id = id, .question = "?", .answer = {"yes", "no", "maybe"}, .tags = tags});
  }
  std::filesystem::create_directory(folder.Path() / "remote-config");
  WriteFileAtomically(folder.Path() / "questions.json", ToJson(questions));
  const QuestionBank bank{server::Content(folder.Path())};

  QuestionBank::Filter filter{.tags = {10, 20, 2}};
  for (auto picked = bank.Pick(filter); !picked.empty(); picked = bank.Pick(filter)) {
    filter.last_questions.push_back(picked.front()._id);
  }
  EXPECT_THAT(filter.last_questions, ElementsAre("all", "two", "first", "none"));
}

TEST(Questions, TheFunctionSpeaksJsonInsideAStringAndTheWebServicePlainJson) {
  TestServer server;
  const auto player = server.NewPlayer();
  const std::string request = R"({"tags":[10],"last_questions":[],"version":"v2"})";

  const Json reply = player.Call("Module_Questions", "GetQuestion", Json::Object({{"questionRequest", request}}));
  for (const Json& list :
       {Json::Parse(reply.AsString()), player.Ok("POST", "/question/filter", Json::Parse(request))}) {
    const auto question = list.As<std::vector<QuestionBank::Question>>(JsonMode::Strict).at(0);
    EXPECT_THAT(question.tags, Contains(10));
  }
}

}  // namespace
}  // namespace marma::testing
