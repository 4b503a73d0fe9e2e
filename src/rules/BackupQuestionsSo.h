#pragma once

#include <functional>
#include <vector>

#include "foundation/MasterManagerSO.h"
#include "rules/IQuestionHandler.h"

namespace marma {

/// The questions shipped with the game, for when the server has none to give. Categories play no part here.
struct BackupQuestionsSo final : IQuestionHandler {
  static constexpr std::string_view kFile = "backup-questions.json";

  std::vector<DBQuestionSerialization> questions;

  /// A random question that has not been asked, of the wanted difficulty if there is one.
  Task<std::optional<DBQuestionSerialization>> GetQuestion(QuestionRequest& request,
                                                           const QuestionConfig& config) override;

  /// Sends the text of a request to the web service's question filter, and gives the text of the reply.
  using PostFilter = std::function<Task<std::string>(std::string)>;
  /// Authoring: adds `count` questions from the web service, one by one. Those before a failure stay.
  Task<> GenerateQuestions(int count, PostFilter post);
};

/// The file is a plain list of questions.
template <>
struct JsonCodec<BackupQuestionsSo> {
  static Json Write(const BackupQuestionsSo& bank) { return bank.questions; }
  static void Read(const Json& json, BackupQuestionsSo& bank, JsonMode mode) {
    bank.questions = json.As<std::vector<DBQuestionSerialization>>(mode);
  }
};

}  // namespace marma
