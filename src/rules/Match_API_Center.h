#pragma once

#include "rules/IQuestionHandler.h"

namespace marma {

/// Questions from the game's server. It never answers with nothing: whatever goes wrong is a failure.
class Match_API_Center final : public IQuestionHandler {
 public:
  Task<std::optional<DBQuestionSerialization>> GetQuestion(QuestionRequest& request,
                                                           const QuestionConfig& config) override;

  /// Posts the text of a request to the web service's question filter, and gives the text of the reply.
  static Task<std::string> PostFilter(std::string request);
};

/// The sources of every real match: the server, then the backup bank.
QuestionHandlers CreateDefaultQuestionHandlers();

}  // namespace marma
