#pragma once

#include <string>
#include <string_view>

#include "platform/core/Task.h"

namespace marma {

struct RequestStatus {
  bool status = false;
  /// The reply's body, or else what went wrong.
  std::string responseContent;
};

/// Sends JSON text to the game's web service. No reply, or a refusal, is a false `status` and not an error.
namespace API_Center {

Task<RequestStatus> GetRequest(std::string url);
Task<RequestStatus> PostRequest(std::string url, std::string json);
Task<RequestStatus> PutRequest(std::string url, std::string json);
Task<RequestStatus> PostRequest_Auth(std::string url, std::string json, std::string token);

/// The body, or nothing if it holds a token or a password at any depth.
std::string_view Loggable(std::string_view body);

}  // namespace API_Center
}  // namespace marma
