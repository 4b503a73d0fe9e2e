#include "server/questions/QuestionBank.h"

#include <algorithm>
#include <set>

#include "rules/Question.h"
#include "server/store/Crypto.h"

namespace marma::server {
namespace {

constexpr auto kFile = "questions.json";
constexpr std::size_t kMaxTags = 64;

/// By the game's own rule: it would turn any other question down in the middle of a match.
bool CanBeShown(const QuestionBank::Question& question) {
  return !question.question.empty() && !question.tags.empty() &&
         DBQuestionSerialization{.answer = question.answer, .difficulty = question.tags.front()}.IsPlayable();
}

}  // namespace

QuestionBank::QuestionBank(const Content& content) : _questions(content.Read<std::vector<Question>>(kFile)) {
  std::set<std::string_view> ids;
  for (const Question& question : _questions) {
    if (question._id.empty() || !ids.insert(question._id).second) {
      throw ContentError(kFile, "the _id \"" + question._id + "\" is empty or used twice");
    }
    if (!CanBeShown(question)) {
      throw ContentError(kFile, question._id + " needs a text, three answers or more, and a first tag from 0 to 4");
    }
  }
}

std::vector<QuestionBank::Question> QuestionBank::Pick(const Filter& filter) const {
  if (filter.tags.size() > kMaxTags) throw Refusal(400, "Too many tags.");
  const std::set<std::string_view> asked(filter.last_questions.begin(), filter.last_questions.end());

  // Giving up tags from the end leaves the questions that have the longest run of them from the start.
  std::vector<const Question*> best;
  std::ptrdiff_t longestRun = 0;
  for (const Question& question : _questions) {
    if (asked.contains(question._id)) continue;
    const auto isMissing = [&](int tag) { return std::ranges::count(question.tags, tag) == 0; };
    const auto run = std::ranges::find_if(filter.tags, isMissing) - filter.tags.begin();
    if (run > longestRun) best.clear();
    if (run >= longestRun) best.push_back(&question);
    longestRun = std::max(run, longestRun);
  }
  if (best.empty()) return {};
  return {*best[RandomBelow(static_cast<std::uint32_t>(best.size()))]};
}

void QuestionBank::AddRoutes(Api& api) const {
  // This function's argument and its reply are both JSON inside a JSON string.
  api.Function("Module_Questions", "GetQuestion", [this](Call& call) -> Json {
    const Json request = ParseUntrusted(call.Argument<std::string>("questionRequest"));
    return ToJson(Pick(ReadUntrusted<Filter>(request)));
  });
  api.Public("POST", "/question/filter", [this](Call& call) { return Json(Pick(call.Body<Filter>())); });
}

}  // namespace marma::server
