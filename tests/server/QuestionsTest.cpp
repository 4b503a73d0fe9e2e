#include <random>

#include "platform/core/Paths.h"
#include "rules/MatchConfig.h"
#include "server/questions/QuestionBank.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using server::QuestionBank;

/// A bank of questions alike but for their ids, tags and groups (an empty group is none).
QuestionBank Bank(const TemporaryFolder& folder,
                  const std::vector<std::tuple<std::string, std::vector<int>, std::string>>& questions) {
  std::vector<Json> file;
  for (const auto& [id, tags, group] : questions) {
    Json question = QuestionBank::Question{._id = id, .question = "?", .answer = {"yes", "no", "maybe"}, .tags = tags};
    if (!group.empty()) question.Set("group", group);
    file.push_back(std::move(question));
  }
  std::filesystem::create_directories(folder.Path() / "remote-config");
  WriteFileAtomically(folder.Path() / "questions.json", ToJson(file));
  return QuestionBank{server::Content(folder.Path())};
}

/// The ids that the bank gives one after another in one match, until it has none.
std::vector<std::string> AskAll(const QuestionBank& bank, QuestionBank::Filter filter,
                                std::span<const std::string> recent = {}) {
  for (auto picked = bank.Pick(filter, recent); !picked.empty(); picked = bank.Pick(filter, recent)) {
    filter.last_questions.push_back(picked.front()._id);
  }
  return filter.last_questions;
}

TEST(Questions, TagsAreGivenUpFromTheEndBeforeAQuestionIsRepeatedOrWithheld) {
  const TemporaryFolder folder;
  const QuestionBank bank =
      Bank(folder, {{"all", {2, 10, 20}, ""}, {"two", {1, 20, 10}, ""}, {"first", {2, 10}, ""}, {"none", {2, 20}, ""}});
  EXPECT_THAT(AskAll(bank, {.tags = {10, 20, 2}}), ElementsAre("all", "two", "first", "none"));
}

TEST(Questions, ARecentQuestionComesBackOnlyWhenNoOtherHasTheTagsAndTheOldestFirst) {
  const TemporaryFolder folder;
  const QuestionBank bank =
      Bank(folder, {{"a", {2, 10}, ""}, {"b", {2, 10}, ""}, {"c", {2, 10}, ""}, {"d", {2, 20}, ""}});
  const std::vector<std::string> recent{"b", "a"};
  EXPECT_THAT(AskAll(bank, {.tags = {10}}, recent), ElementsAre("c", "b", "a", "d"));
}

TEST(Questions, AMatchAsksOneQuestionOfAGroupAtMost) {
  const TemporaryFolder folder;
  const QuestionBank bank = Bank(folder, {{"x", {1, 10}, "g"}, {"y", {1, 10}, "g"}, {"z", {1, 20}, ""}});
  for (const std::string first : {"x", "y"}) {
    EXPECT_THAT(AskAll(bank, {.tags = {10}, .last_questions = {first}}), ElementsAre(first, "z"));
  }

  const TemporaryFolder lone;
  EXPECT_THROW(Bank(lone, {{"x", {1, 10}, "g"}, {"z", {1, 20}, "h"}}), server::ContentError);
}

// As the game asks: each turn maybe a category card's pick, and the match's questions so far.
TEST(Questions, APlayerMeetsNoQuestionTwiceInTwentyMatches) {
  const TestServer server;
  const auto player = server.NewPlayer();
  const QuestionConfig config =
      LoadJson<MatchConfig>(ContentPath("server/remote-config/Default_Match.json")).questionConfig;
  std::mt19937 random(23);

  std::multiset<std::string> given;
  for (int match = 0; match < 20; ++match) {
    SharedList<std::string> asked;
    for (int turn = 0; turn < 7; ++turn) {
      QuestionRequest request;
      request.SetRandomQuestion(asked);
      if (const auto type = static_cast<eChoiceType>(random() % 5); type != eChoiceType::CardsTypes) {
        const auto& options = config.choices.at(type).choiceDetailsList;
        request.SetTags(options.at(random() % options.size()).tags, asked, type);
      }
      const auto arguments = Json::Object({{"questionRequest", ToJson(request.CreateRawRequest(config))}});
      const Json reply = player.Call("Module_Questions", "GetQuestion", arguments);
      asked.push_back(DBQuestionSerialization::FirstOfReply(reply.AsString()).id);
      given.insert(asked.back());
    }
  }
  for (const std::string& id : given) EXPECT_EQ(given.count(id), 1u) << id;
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
