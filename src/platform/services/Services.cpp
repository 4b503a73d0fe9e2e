/*
 * Builds the service clients around one transport and one server address, and holds the set in
 * per-run storage. `Install` must come before `Get`, which throws otherwise.
 */
#include "platform/services/Services.h"

#include "platform/core/Runtime.h"

namespace marma {

// The session token and the analytics events are filed by server address, while the pipeline's
// events share one folder for all addresses.
Services::Services(std::unique_ptr<HttpTransport> transport, const std::string& serverAddress,
                   const std::filesystem::path& profileFolder)
    : _transport(std::move(transport)),
      connection(*_transport, serverAddress),
      authentication(connection, SessionTokenFile(profileFolder, serverAddress)),
      analytics(connection, profileFolder / ("analytics-" + UrlEscape(serverAddress))),
      eventPipeline(*_transport, profileFolder / "pipeline-events") {}

void Services::KeepUnsentEvents() const {
  analytics.KeepUnsent();
  eventPipeline.KeepUnsent();
}

Services& Services::Install(std::unique_ptr<Services> services) {
  // Replacing an installed set destroys it, so references to the old one must not be kept.
  return *(PerRun<std::unique_ptr<Services>>() = std::move(services));
}

Services& Services::Get() {
  const auto& services = PerRun<std::unique_ptr<Services>>();
  if (!services) throw std::logic_error("No services are installed.");
  return *services;
}

Task<> Services::Initialize(std::string environment) {
  _state = ServicesState::Initializing;
  try {
    co_await connection.SendAnonymously("GET", "/healthz?environment=" + UrlEscape(environment));
  } catch (const ServiceError&) {
    // Without this, `State` would stay at `Initializing` after a failed check.
    _state = ServicesState::Uninitialized;
    throw;
  }
  _state = ServicesState::Initialized;
}

}  // namespace marma
