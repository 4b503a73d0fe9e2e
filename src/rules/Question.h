#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/SharedList.h"
#include "rules/Choices.h"

namespace marma {

MARMA_ENUM(eQuestionDifficulty, VeryEasy, Easy, Medium, Hard, VeryHard);

/// The answers of a question are numbered from the correct one; the panel shuffles them.
inline constexpr int kCorrectAnswer = 0;

/// One question.
struct DBQuestionSerialization {
  std::string id;  ///< Unique; what a match remembers so as not to ask twice.
  int questionId = 0;
  std::string question;
  std::vector<std::string> answer;
  std::vector<int> tags;  ///< The difficulty, then the categories.
  int difficulty = 0;

  /// The first question of a JSON list from the server, with its first tag as its difficulty. Throws when there is
  /// none, or when it could not be shown.
  static DBQuestionSerialization FirstOfReply(std::string_view reply);

  /// Whether the question panel can show it: three answers or more, and a known difficulty.
  bool IsPlayable() const;
  /// The text that a `ShowQuestionRequest` carries.
  std::string ToDeviceJson() const;
  void DebugLog() const;

  bool operator==(const DBQuestionSerialization&) const = default;
  void Fields(JsonFields& field);
};

/// One answer on the question panel.
struct QuestionAnswer {
  std::string answerText;
  int answerId = 0;
};

/// Which questions one kind of match asks, and which categories its cards offer.
struct QuestionConfig {
  std::vector<int> tags;
  std::map<eChoiceType, ChoiceTypeDetails> choices;
  std::vector<eChoiceType> choicesSort;      ///< The order in which picked categories join the request.
  std::vector<eChoiceType> excludedChoices;  ///< Picking one of these replaces `tags`...
  bool addTagToExcludedChoices = false;      ///< ...or, with this, comes before them.

  void Fields(JsonFields& field);
};

/// A request as the server gets it.
struct RawQuestionRequest {
  std::vector<int> tags;
  std::vector<std::string> lastQuestions;
  std::string version;

  void Fields(JsonFields& field);
};

/// What one turn asks of the question sources.
struct QuestionRequest {
  static constexpr int kAnyDifficulty = -1;

  std::vector<int> tags;  ///< As last sent.
  std::string search;
  int difficulty = 0;
  /// The ids not to ask again: once set, the match's own list, so that it goes on growing after this turn.
  SharedList<std::string> lastQuestions;
  std::string version = "v2";
  /// The categories that cards picked this turn.
  std::map<eChoiceType, std::vector<int>> choiceTags{{eChoiceType::Difficulty, {}},
                                                     {eChoiceType::CupsAndTournaments, {}},
                                                     {eChoiceType::Teams, {}},
                                                     {eChoiceType::Players, {}}};

  void SetRandomQuestion(SharedList<std::string> excludedIds);
  void SetTags(std::vector<int> picked, SharedList<std::string> excludedIds, eChoiceType type);
  void SetSearch(std::string text) { search = std::move(text); }
  /// Throws unless the text is a number.
  void SetDifficulty(std::string_view text);

  /// Merges the configuration's tags with the picked ones.
  RawQuestionRequest CreateRawRequest(const QuestionConfig& config);

  // The narrower filters of the web service.
  Json GetSearchByItem() const;
  Json GetQuestionByTag() const;
  /// Forgets the tags, the search and the difficulty.
  Json GetRandomQuestion();

  bool operator==(const QuestionRequest&) const = default;
  void Fields(JsonFields& field);
};

}  // namespace marma
