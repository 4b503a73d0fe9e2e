/*
 * Starts the services' event pipeline with the key and addresses from the service settings, and
 * can track one hard-coded event through that same pipeline.
 */
#include "foundation/InitializeEventPipeline.h"

#include "platform/device/ServiceSettings.h"
#include "platform/services/Services.h"

namespace marma::InitializeEventPipeline {

void Start() {
  const auto& settings = ServiceSettings::Get();
  // Only the write key and the two addresses come from the settings. The rest is fixed here, so
  // changing the 10 second flush or the limit of 10,000 stored events means changing this code.
  Services::Get().eventPipeline.Initialize(settings.eventWriteKey, {.dataPlaneUrl = settings.eventDataPlane,
                                                                    .controlPlaneUrl = settings.eventControlPlane,
                                                                    .flushInterval = 10s,
                                                                    .gzip = true,
                                                                    .storedEventLimit = 10'000,
                                                                    .recordScreenViews = false,
                                                                    .logLevel = EventPipelineConfig::LogLevel::Info,
                                                                    .trackLifecycleEvents = true});
}

void Identify() {
  // Despite the function's name, no player identity is passed. The values are a text, a whole
  // number, a fraction and a boolean, so one event shows how each kind arrives.
  Services::Get().eventPipeline.Track("Products Searched",
                                      {{"key_1", "value_1"}, {"key_2", 4}, {"key_3", 4.2}, {"key_4", true}});
}

}  // namespace marma::InitializeEventPipeline
