/*
 * Sends every request through one coroutine, Send, which turns a refusing reply or a transport
 * failure into a false status with a message. The public functions differ just in method, body and
 * headers.
 */
#include "foundation/API_Center.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace marma::API_Center {
namespace {

RequestStatus Failure(std::string message) {
  Log::Warning("Error While Sending: {0}", message);
  return {false, std::move(message)};
}

Task<RequestStatus> Send(HttpRequest request) {
  try {
    const HttpResponse response = co_await Services::Get().Http().Send(std::move(request));
    // The body of a refusing reply is dropped, and the caller gets the status code in words.
    if (!response.Succeeded()) co_return Failure(fmt::format("The web service answered {0}.", response.status));
    Log::Info("Received: {0}", Loggable(response.body));
    co_return RequestStatus{true, response.body};
  } catch (const TransportError& error) {
    co_return Failure(error.what());
  }
}

}  // namespace

Task<RequestStatus> GetRequest(std::string url) {
  return Send({"GET", std::move(url)});
}

Task<RequestStatus> PostRequest(std::string url, std::string json) {
  return Send({"POST", std::move(url), std::move(json)});
}

Task<RequestStatus> PutRequest(std::string url, std::string json) {
  return Send({"PUT", std::move(url), std::move(json)});
}

Task<RequestStatus> PostRequest_Auth(std::string url, std::string json, std::string token) {
  return Send({"POST", std::move(url), std::move(json), {{"Authorization", "Bearer " + token}}});
}

// The result is a view into the body and must not outlive it.
std::string_view Loggable(std::string_view body) {
  const auto hasNameEndingIn = [body](std::string_view ending) {
    // The body is lowered for comparison but the ending is not, so endings must be given in lower
    // case. With the closing quote included, "accessToken" matches and "tokens" does not.
    return !std::ranges::search(body, ending, {}, [](unsigned char c) { return std::tolower(c); }).empty();
  };
  return hasNameEndingIn("token\"") || hasNameEndingIn("password\"") ? "" : body;
}

}  // namespace marma::API_Center
