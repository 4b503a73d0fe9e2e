#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Task.h"
#include "platform/services/AnalyticsRecords.h"

namespace marma {

/// A member's name is the environment name that the services are given.
MARMA_ENUM(eServicesEnvironment, development, staging, production);

/// The gateway to the game's services: initialisation, sign-in, analytics and the player's cloud storage.
namespace GameServicesManager {

eServicesEnvironment CurrentEnvironment();
/// For the next initialisation.
void SetEnvironment(eServicesEnvironment environment);

/// Whether the services were initialised when asked. Initialises them if nobody has begun to.
Task<bool> IsInitialized();
Task<> InitializeGameServices();
/// Never fails; a failed sign-in shows as later calls failing.
Task<> AuthenticatePlayer();
Task<> SubscribeToNotifications();

void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});

/// Overwrites the stored value and answers its new write lock. A storage error is logged and answers none.
Task<std::optional<std::string>> ForceSaveObjectData(std::string key, Json value);

namespace detail {
/// Hands the stored value, if there is one, to `read`.
Task<> Retrieve(std::string key, std::function<void(const Json&)> read);
}  // namespace detail

/// None when nothing is stored under the key. An error is logged and passed on.
template <class T>
Task<std::optional<T>> RetrieveSpecificData(std::string key) {
  std::optional<T> value;
  const auto read = [&value](const Json& stored) { value = stored.As<T>(); };
  co_await detail::Retrieve(std::move(key), read);
  co_return value;
}

}  // namespace GameServicesManager

}  // namespace marma
