/*
 * Stands between the game and its services: it picks the environment, starts the services, and
 * forwards sign-in, notifications, analytics and cloud storage. The environment is kept per run
 * and is read when initialisation starts, so it must be set before that. Saving turns a storage
 * error into an empty result, whereas loading logs an error and throws it on.
 */
#include "foundation/GameServicesManager.h"

#include "foundation/AnalyticsManager.h"
#include "foundation/AuthenticationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/services/Services.h"

namespace marma::GameServicesManager {
namespace {

struct State {
  eServicesEnvironment environment = eServicesEnvironment::development;
};

}  // namespace

eServicesEnvironment CurrentEnvironment() {
  return PerRun<State>().environment;
}

void SetEnvironment(eServicesEnvironment environment) {
  PerRun<State>().environment = environment;
}

Task<bool> IsInitialized() {
  // Read before the await and not refreshed: the call that starts the initialisation itself still
  // answers false, and a later call can answer true. While another caller's initialisation is
  // under way it answers false without waiting.
  const ServicesState state = Services::Get().State();
  if (state == ServicesState::Uninitialized) co_await InitializeGameServices();
  co_return state == ServicesState::Initialized;
}

Task<> InitializeGameServices() {
  // The enum member's name is sent as text, so renaming a member changes the environment that is
  // asked for.
  return Services::Get().Initialize(std::string(NameOf(CurrentEnvironment())));
}

Task<> AuthenticatePlayer() {
  return AuthenticationManager::HandleAuthentication();
}

Task<> SubscribeToNotifications() {
  PushClient& push = Device::Get().Push();
  // The handler is added only after registration has finished; if that throws, nothing is
  // subscribed.
  co_await push.Register();
  push.MessageReceived.Subscribe(AppLifetime(), [](const PushMessage&) { Log::Info("Received a notification!"); });
}

void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  AnalyticsManager::CustomEvent(eventName, parameters);
}

Task<std::optional<std::string>> ForceSaveObjectData(std::string key, Json value) {
  try {
    const std::string writeLock = co_await Services::Get().storage.Save(key, value);
    Log::Info("Successfully saved {0}:{1} with updated write lock {2}", key, value.Dump(), writeLock);
    co_return writeLock;
  } catch (const CloudStorageError& error) {
    // Only a storage error becomes an empty result; any other exception reaches the caller.
    Log::Error("{0}", error.what());
    co_return std::nullopt;
  }
}

Task<> detail::Retrieve(std::string key, std::function<void(const Json&)> read) {
  try {
    const std::vector keys{key};
    const Json items = co_await Services::Get().storage.Load(keys);
    if (const Json* value = items.Find(key)) {
      // Called inside the try, so a stored value that cannot be converted to the wanted type is
      // logged and rethrown like a failed load.
      read(*value);
    } else {
      Log::Info("There is no such key as {0}!", key);
    }
  } catch (const std::exception& error) {
    Log::Error("{0}", error.what());
    throw;
  }
}

}  // namespace marma::GameServicesManager
