#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Task.h"

/// The gateway to the game's server functions. Each call is one request, never repeated. The calls that answer with
/// the economy's records are declared beside those records.
namespace marma::CloudCodeManager {

/// Answers the reply's JSON text. `arguments` is an object or a record; null sends none at all. A refusal or a missing
/// connection is a `ServerFunctionError`.
Task<std::string> CallForText(std::string_view module, std::string_view function, const Json& arguments = {});

/// The same, but a failure of the service arrives as a plain error whose message begins with "Error: ".
Task<std::string> CallWithPlainError(std::string_view module, std::string_view function, const Json& arguments = {});

/// Reads a reply; members that `Reply` does not declare are ignored.
template <class Reply>
Task<Reply> Parse(Task<std::string> reply) {
  const std::string text = co_await reply;
  co_return FromJson<Reply>(text);
}

template <class Reply>
Task<Reply> Call(std::string_view module, std::string_view function, const Json& arguments = {}) {
  return Parse<Reply>(CallForText(module, function, arguments));
}

/// Answers the JSON text of a `Response`.
Task<std::string> AddCurrency(const std::string& currencyID, int amount);
Task<> InitializeNewPlayer(std::string playerId);
Task<> ClaimStartedBundle(std::string purchaseId, std::string avatar);

}  // namespace marma::CloudCodeManager
