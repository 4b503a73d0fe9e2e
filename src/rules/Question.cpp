/*
 * Builds the requests for questions and reads the replies. The setters fill a request with picked
 * categories, a difficulty and the ids to exclude; `CreateRawRequest` then merges the picks with
 * the configured tags, while the JSON getters each send a narrower filter. A reply becomes a
 * question only if the panel can show it. The `Fields` methods tie members to their JSON keys.
 */
#include "rules/Question.h"

#include <fmt/ranges.h>
#include <span>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace marma {
namespace {

constexpr std::size_t kAnswersOnThePanel = 3;

void Append(std::vector<int>& tags, const std::vector<int>& more) {
  tags.insert(tags.end(), more.begin(), more.end());
}

}  // namespace

DBQuestionSerialization DBQuestionSerialization::FirstOfReply(std::string_view reply) {
  auto question = Json::Parse(reply)[std::size_t{0}].As<DBQuestionSerialization>();
  // This check must come before `front()`, which is undefined on an empty vector.
  if (question.tags.empty()) throw std::runtime_error("The question has no tags.");
  // The first tag overrides any difficulty in the reply, and has to be set before `IsPlayable`
  // tests it.
  question.difficulty = question.tags.front();
  if (!question.IsPlayable()) throw std::runtime_error("The question has too few answers or an unknown difficulty.");
  return question;
}

bool DBQuestionSerialization::IsPlayable() const {
  return answer.size() >= kAnswersOnThePanel && IsDefined(static_cast<eQuestionDifficulty>(difficulty));
}

// Adds both ids under a second pair of keys, beside the `_id` and `id` that `Fields` writes.
std::string DBQuestionSerialization::ToDeviceJson() const {
  return Json(*this).Set("ID", id).Set("QuestionId", questionId).Dump();
}

void DBQuestionSerialization::DebugLog() const {
  const std::span shown(answer.data(), std::min(answer.size(), kAnswersOnThePanel));
  Log::Debug("{0} {1} ({2})", question, fmt::join(shown, " / "), difficulty);
}

void QuestionRequest::SetRandomQuestion(SharedList<std::string> excludedIds) {
  search.clear();
  difficulty = kAnyDifficulty;
  lastQuestions = std::move(excludedIds);
}

void QuestionRequest::SetTags(std::vector<int> picked, SharedList<std::string> excludedIds, eChoiceType type) {
  // A second pick of the same type replaces the first; the other types keep theirs.
  choiceTags[type] = std::move(picked);
  lastQuestions = std::move(excludedIds);
}

void QuestionRequest::SetDifficulty(std::string_view text) {
  const auto number = ParseInt(text);
  if (!number) throw std::invalid_argument("A difficulty is a number.");
  difficulty = *number;
}

// With configured tag 1 and picked tag 7, an ordinary pick sends 1, 7. A pick of an excluded type
// sends 7 alone, or 7, 1 when `addTagToExcludedChoices` is set.
RawQuestionRequest QuestionRequest::CreateRawRequest(const QuestionConfig& config) {
  std::vector<int> picked;
  bool excludesOwnTags = false;
  for (const eChoiceType type : config.choicesSort) {
    // Only types listed in `choicesSort` are read, so a pick of another type is neither sent nor
    // able to exclude the configured tags.
    const std::vector<int>& ofType = choiceTags.at(type);
    excludesOwnTags |= !ofType.empty() && std::ranges::count(config.excludedChoices, type) > 0;
    Append(picked, ofType);
  }

  // Rebuilt from empty, so that a repeated call does not pile up tags.
  tags.clear();
  if (!excludesOwnTags) Append(tags, config.tags);
  Append(tags, picked);
  if (excludesOwnTags && config.addTagToExcludedChoices) Append(tags, config.tags);
  return {tags, lastQuestions.Items(), version};
}

Json QuestionRequest::GetSearchByItem() const {
  return Json::Object({{"search", search}, {"last_questions", lastQuestions}});
}

Json QuestionRequest::GetQuestionByTag() const {
  return Json::Object({{"tags", tags}, {"last_questions", lastQuestions}});
}

Json QuestionRequest::GetRandomQuestion() {
  tags.clear();
  // The setter takes the list by value, so handing it its own member keeps the exclusions while
  // search and difficulty are reset.
  SetRandomQuestion(lastQuestions);
  return Json::Object({{"last_questions", lastQuestions}});
}

void DBQuestionSerialization::Fields(JsonFields& field) {
  field("_id", id);
  field("id", questionId);
  field("question", question);
  field("answer", answer);
  field("tags", tags);
  field("difficulty", difficulty);
}

void QuestionConfig::Fields(JsonFields& field) {
  field("Tags", tags);
  field("Choices", choices);
  field("choicesSort", choicesSort);
  field("excludedChoices", excludedChoices);
  field("addTagToExcludedChoices", addTagToExcludedChoices);
}

void RawQuestionRequest::Fields(JsonFields& field) {
  field("tags", tags);
  field("last_questions", lastQuestions);
  field("version", version);
}

void QuestionRequest::Fields(JsonFields& field) {
  field("tags", tags);
  field("search", search);
  field("difficulty", difficulty);
  field("last_questions", lastQuestions);
  field("version", version);
}

}  // namespace marma
