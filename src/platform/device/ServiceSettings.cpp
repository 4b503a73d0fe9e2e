#include "platform/device/ServiceSettings.h"

#include "platform/core/Paths.h"
#include "platform/core/Runtime.h"
#include "platform/device/UserFolders.h"

namespace marma {
namespace {

ServiceSettings Load() {
  auto settings = LoadJson<Json>(ContentPath("game/services.json"));
  if (const auto own = UserFolders::Config() / "services.json"; exists(own)) {
    const auto changes = LoadJson<Json>(own);
    for (const auto& [name, value] : changes.AsObject()) settings.Set(name, value);
  }
  // Strictly, so that a misspelt name stops the game instead of quietly sending the player to another server.
  return settings.As<ServiceSettings>(JsonMode::Strict);
}

}  // namespace

const ServiceSettings& ServiceSettings::Get() {
  auto& settings = PerRun<std::optional<ServiceSettings>>();
  if (!settings) settings = Load();
  return *settings;
}

void ServiceSettings::Fields(JsonFields& field) {
  field("server", server, JsonFields::Required);
  field("webService", webService);
  field("webSite", webSite);
  field("eventDataPlane", eventDataPlane);
  field("eventControlPlane", eventControlPlane);
  field("eventWriteKey", eventWriteKey);
}

}  // namespace marma
