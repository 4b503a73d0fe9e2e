#pragma once

#include <optional>
#include <vector>

#include "platform/core/Task.h"
#include "rules/Question.h"

namespace marma {

/// A source of questions. One that has nothing to ask may give nothing or fail; either way the next is tried.
class IQuestionHandler {
 public:
  virtual ~IQuestionHandler() = default;

  /// `request` and `config` outlive the task.
  virtual Task<std::optional<DBQuestionSerialization>> GetQuestion(QuestionRequest& request,
                                                                   const QuestionConfig& config) = 0;
};

/// The sources of one match, in the order they are tried. They outlive it.
using QuestionHandlers = std::vector<IQuestionHandler*>;

}  // namespace marma
