/*
 * Fetches questions through a cloud call and offers a separate post to the web service's filter.
 * Both report trouble by throwing, which makes the match turn to the next source.
 */
#include "rules/Match_API_Center.h"

#include "foundation/API_Center.h"
#include "foundation/CloudCodeManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/ServiceSettings.h"
#include "rules/BackupQuestionsSo.h"

namespace marma {

Task<std::optional<DBQuestionSerialization>> Match_API_Center::GetQuestion(QuestionRequest& request,
                                                                           const QuestionConfig& config) {
  try {
    // The request and the reply both travel as JSON text inside a JSON string.
    const Json arguments = Json::Object({{"questionRequest", ToJson(request.CreateRawRequest(config))}});
    const auto reply = co_await CloudCodeManager::Call<std::string>("Module_Questions", "GetQuestion", arguments);
    co_return DBQuestionSerialization::FirstOfReply(reply);
  } catch (const std::exception& error) {
    Log::Info("{0}", error.what());
    // The error goes on to the caller after being logged. `NetworkMatch::GetQuestion` catches it
    // and tries the backup bank.
    throw;
  }
}

Task<std::string> Match_API_Center::PostFilter(std::string request) {
  const std::string url = ServiceSettings::Get().webService + "/question/filter";
  const RequestStatus reply = co_await API_Center::PostRequest(url, request);
  // A failed request becomes an exception that carries the reply's text, so a returned string
  // means that the post succeeded.
  if (!reply.status) throw std::runtime_error(reply.responseContent);
  co_return reply.responseContent;
}

QuestionHandlers CreateDefaultQuestionHandlers() {
  // The order is the order of trying. The list holds plain pointers and owns neither source.
  return {&PerRun<Match_API_Center>(), &MasterManagerSO::BackupQuestionsSo()};
}

}  // namespace marma
