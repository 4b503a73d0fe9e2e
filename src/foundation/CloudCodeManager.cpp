/*
 * Sends named server functions with JSON arguments through the services and hands back what they
 * reply. Each request goes out through Send, and WithPlainError can wrap the pending call to
 * change how a service failure is reported.
 */
#include "foundation/CloudCodeManager.h"

#include "platform/services/Services.h"

namespace marma::CloudCodeManager {

Task<Json> detail::Send(std::string_view module, std::string_view function, const Json& arguments) {
  return Services::Get().functions.Call(std::string(module), std::string(function), arguments);
}

Task<Json> detail::WithPlainError(Task<Json> call) {
  try {
    co_return co_await std::move(call);
  } catch (const ServerFunctionError& error) {
    // Only a service error is converted: the text "busy" with code 7 becomes "Error: busy", still
    // with code 7. Other exceptions pass through unchanged.
    throw PlainServerFunctionError(std::string("Error: ") + error.what(), error.code);
  }
}

Task<std::string> AddCurrency(std::string currencyID, int amount) {
  const auto arguments = Json::Object({{"currencyId", currencyID}, {"amount", amount}});
  const Json reply = co_await detail::Send("Module_Economy", "AddCurrency", arguments);
  // The reply goes back as unread text, so the caller must parse it to learn the outcome.
  co_return reply.Dump();
}

Task<> InitializeNewPlayer(std::string playerId) {
  const auto arguments = Json::Object({{"playerId", playerId}});
  co_await detail::Send("Module_Collection", "InitializeNewPlayer", arguments);
}

Task<> ClaimStartedBundle(std::string purchaseId, std::string avatar) {
  const auto arguments = Json::Object({{"purchaseId", purchaseId}, {"avatar", avatar}});
  co_await detail::Send("Module_Collection", "StarterBundleV2", arguments);
}

}  // namespace marma::CloudCodeManager
