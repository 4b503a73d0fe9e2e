#include "server/questions/QuestionBank.h"

#include <algorithm>
#include <limits>
#include <set>

#include "rules/Question.h"
#include "server/store/Crypto.h"
#include "server/store/RecentQuestions.h"

namespace marma::server {
namespace {

constexpr auto kFile = "questions.json";
constexpr std::size_t kMaxTags = 64;
/// About fifty matches' worth: a player meets every question of a category before one comes back.
constexpr std::size_t kRemembered = 400;

/// By the game's own rule: it would turn any other question down in the middle of a match.
bool CanBeShown(const QuestionBank::Question& question) {
  return !question.question.empty() && !question.tags.empty() &&
         DBQuestionSerialization{.answer = question.answer, .difficulty = question.tags.front()}.IsPlayable();
}

/// The player's list with `id` as the newest, and no longer than it may be.
void Remember(std::vector<std::string>& recent, const std::string& id) {
  std::erase(recent, id);
  recent.push_back(id);
  if (recent.size() > kRemembered) recent.erase(recent.begin(), recent.end() - kRemembered);
}

}  // namespace

QuestionBank::QuestionBank(const Content& content) : _entries(content.Read<std::vector<Entry>>(kFile)) {
  std::set<std::string_view> ids;
  std::map<std::string_view, int> groupSizes;
  for (const auto& [question, group] : _entries) {
    if (question._id.empty() || !ids.insert(question._id).second) {
      throw ContentError(kFile, "the _id \"" + question._id + "\" is empty or used twice");
    }
    if (!CanBeShown(question)) {
      throw ContentError(kFile, question._id + " needs a text, three answers or more, and a first tag from 0 to 4");
    }
    if (!group.empty()) {
      _groupOf.emplace(question._id, group);
      ++groupSizes[group];
    }
  }
  for (const auto& [group, size] : groupSizes) {
    if (size < 2) throw ContentError(kFile, "the group \"" + std::string(group) + "\" has a single question");
  }
}

std::vector<QuestionBank::Question> QuestionBank::Pick(const Filter& filter,
                                                       std::span<const std::string> recent) const {
  if (filter.tags.size() > kMaxTags) throw Refusal(400, "Too many tags.");
  const std::set<std::string_view> asked(filter.last_questions.begin(), filter.last_questions.end());
  std::set<std::string_view> askedGroups;
  for (const std::string_view id : asked) {
    if (const auto group = _groupOf.find(id); group != _groupOf.end()) askedGroups.insert(group->second);
  }
  // How many questions the player has been given since this one; one never given ranks above them all.
  std::map<std::string_view, std::size_t> givenSince;
  for (std::size_t i = 0; i < recent.size(); ++i) givenSince[recent[i]] = recent.size() - 1 - i;

  // Giving up tags from the end leaves the questions that have the longest run of them from the start.
  struct Rank {
    std::ptrdiff_t run = 0;
    std::size_t since = 0;
    auto operator<=>(const Rank&) const = default;
  };
  std::vector<const Question*> best;
  Rank bestRank;
  for (const auto& [question, group] : _entries) {
    if (asked.contains(question._id) || askedGroups.contains(group)) continue;
    const auto isMissing = [&](int tag) { return std::ranges::count(question.tags, tag) == 0; };
    const auto given = givenSince.find(question._id);
    const Rank rank{.run = std::ranges::find_if(filter.tags, isMissing) - filter.tags.begin(),
                    .since = given == givenSince.end() ? std::numeric_limits<std::size_t>::max() : given->second};
    if (rank > bestRank) best.clear();
    if (rank >= bestRank) best.push_back(&question);
    bestRank = std::max(rank, bestRank);
  }
  if (best.empty()) return {};
  return {*best[RandomBelow(static_cast<std::uint32_t>(best.size()))]};
}

void QuestionBank::AddRoutes(Api& api) const {
  // This function's argument and its reply are both JSON inside a JSON string.
  api.Function("Module_Questions", "GetQuestion", [this](Call& call) -> Json {
    const Json request = ParseUntrusted(call.Argument<std::string>("questionRequest"));
    std::vector<std::string> recent = recent_questions::Find(call.db, call.playerId);
    const std::vector<Question> picked = Pick(ReadUntrusted<Filter>(request), recent);
    if (!picked.empty()) {
      Remember(recent, picked.front()._id);
      recent_questions::Save(call.db, call.playerId, recent);
    }
    return ToJson(picked);
  });
  api.Public("POST", "/question/filter", [this](Call& call) { return Json(Pick(call.Body<Filter>())); });
}

}  // namespace marma::server
