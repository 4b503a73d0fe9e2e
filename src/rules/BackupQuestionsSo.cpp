/*
 * Picks an unasked question from the stored bank, and fills that bank from the web service. Both
 * methods work on the `lastQuestions` of a request: `GetQuestion` only reads it to skip what was
 * asked, while `GenerateQuestions` extends its own after each reply.
 */
#include "rules/BackupQuestionsSo.h"

#include <algorithm>

#include "foundation/SingletonAsset.h"
#include "platform/core/ExtensionMethods.h"

namespace marma {

Task<std::optional<DBQuestionSerialization>> BackupQuestionsSo::GetQuestion(QuestionRequest& request,
                                                                            const QuestionConfig&) {
  std::vector<const DBQuestionSerialization*> fresh;
  for (const auto& question : questions) {
    if (std::ranges::count(request.lastQuestions, question.id) == 0) fresh.push_back(&question);
  }
  if (fresh.empty()) co_return std::nullopt;

  // The shuffle makes the first match below a random one, and the front a random fallback when no
  // fresh question has the wanted difficulty.
  ExtensionMethods::Shuffle(fresh);
  const auto wanted = std::ranges::find(fresh, request.difficulty, &DBQuestionSerialization::difficulty);
  co_return wanted == fresh.end() ? *fresh.front() : **wanted;
}

Task<> BackupQuestionsSo::GenerateQuestions(int count, PostFilter post) {
  // What the bank holds already is excluded too, so that a second run adds no repeats.
  QuestionRequest request;
  for (const auto& question : questions) request.lastQuestions.push_back(question.id);

  for (int fetched = 0; fetched < count; ++fetched) {
    // Built anew on each pass, because the list of excluded ids has grown by one.
    const std::string filter = ToJson(request.CreateRawRequest({}));
    const std::string reply = co_await post(filter);
    questions.push_back(DBQuestionSerialization::FirstOfReply(reply));
    request.lastQuestions.push_back(questions.back().id);
  }
}

BackupQuestionsSo& MasterManagerSO::BackupQuestionsSo() {
  return SingletonAsset<marma::BackupQuestionsSo>::Instance();
}

}  // namespace marma
