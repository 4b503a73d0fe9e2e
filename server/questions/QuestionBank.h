#pragma once

#include <map>
#include <span>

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

  /// A random question that has all the tags and has not been asked, nor any of its group. While there is none, the
  /// last tag is given up; the list is empty only when every question has been asked or is of an asked one's group.
  /// Of those that have the tags, a question in `recent` (the longest ago first) is given only when all of them are
  /// there, and then the one given longest ago.
  std::vector<Question> Pick(const Filter& filter, std::span<const std::string> recent = {}) const;

  /// The server function "GetQuestion", which remembers what it gave each player, and the web service's
  /// "/question/filter", which remembers nothing.
  void AddRoutes(Api& api) const;

 private:
  /// A question as the bank holds it. Those of one group give one another away, as a question about a team's first
  /// World Cup and one about a match of that World Cup do, so a match asks one of them at most.
  struct Entry {
    Question question;
    std::string group;

    void Fields(JsonFields& field) {
      question.Fields(field);
      field("group", group);
    }
  };

  std::vector<Entry> _entries;
  std::map<std::string, std::string, std::less<>> _groupOf;
};

}  // namespace marma::server
