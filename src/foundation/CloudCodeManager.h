#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Task.h"

/// The gateway to the game's server functions. Each call is one request, never repeated. The calls that answer with
/// the economy's records are declared beside those records.
namespace marma::CloudCodeManager {

/// A failure of the service as a plain error: its message begins with "Error: ". It keeps the service's code.
struct PlainServerFunctionError : std::runtime_error {
  PlainServerFunctionError(const std::string& message, int errorCode) : std::runtime_error(message), code(errorCode) {}

  int code;
};

namespace detail {
Task<Json> Send(std::string_view module, std::string_view function, const Json& arguments);
Task<Json> WithPlainError(Task<Json> call);

template <class Reply>
Task<Reply> Read(Task<Json> call) {
  const Json reply = co_await std::move(call);
  co_return reply.As<Reply>();
}
}  // namespace detail

/// `arguments` is an object or a record; null sends none at all. Members that `Reply` does not declare are ignored.
/// A refusal or a missing connection is a `ServerFunctionError`, an unreadable reply a `JsonError`.
template <class Reply = Json>
Task<Reply> Call(std::string_view module, std::string_view function, const Json& arguments = {}) {
  return detail::Read<Reply>(detail::Send(module, function, arguments));
}

/// The same, but a failure of the service arrives as a plain error whose message begins with "Error: ".
template <class Reply>
Task<Reply> CallWithPlainError(std::string_view module, std::string_view function, const Json& arguments = {}) {
  return detail::Read<Reply>(detail::WithPlainError(detail::Send(module, function, arguments)));
}

/// Answers the JSON text of a `Response`.
Task<std::string> AddCurrency(std::string currencyID, int amount);
Task<> InitializeNewPlayer(std::string playerId);
Task<> ClaimStartedBundle(std::string purchaseId, std::string avatar);

}  // namespace marma::CloudCodeManager
