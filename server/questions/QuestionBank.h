#pragma once

#include "server/api/Api.h"
#include "server/api/Content.h"

namespace marma::server {

/// The trivia questions of `questions.json`.
class QuestionBank {
 public:
  struct Question {
    std::string _id;
    int id = 0;
    std::string question;
    /// The first is the right one.
    std::vector<std::string> answer;
    /// The difficulty, then the categories.
    std::vector<int> tags;
    int difficulty = 0;

    void Fields(JsonFields& field) {
      field("_id", _id);
      field("id", id);
      field("question", question);
      field("answer", answer);
      field("tags", tags);
      field("difficulty", difficulty);
    }
  };

  struct Filter {
    /// The most important first.
    std::vector<int> tags;
    std::vector<std::string> last_questions;

    void Fields(JsonFields& field) {
      field("tags", tags);
      field("last_questions", last_questions);
    }
  };

  explicit QuestionBank(const Content& content);

  /// A random question that has all the tags and has not been asked. While there is none, the last tag is given up;
  /// the list is empty only when every question has been asked.
  std::vector<Question> Pick(const Filter& filter) const;

  /// The server function "GetQuestion" and the web service's "/question/filter".
  void AddRoutes(Api& api) const;

 private:
  std::vector<Question> _questions;
};

}  // namespace marma::server
