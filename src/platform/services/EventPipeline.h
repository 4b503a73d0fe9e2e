#pragma once

#include <filesystem>
#include <optional>

#include "platform/core/Lifetime.h"
#include "platform/services/EventQueue.h"
#include "platform/services/Http.h"

namespace marma {

struct EventPipelineConfig {
  enum class LogLevel { None, Info };

  /// Takes the events.
  std::string dataPlaneUrl;
  /// Says whether the write key's source is switched on.
  std::string controlPlaneUrl;
  std::chrono::seconds flushInterval{10};
  bool gzip = true;
  std::size_t storedEventLimit = 10'000;
  bool recordScreenViews = false;
  LogLevel logLevel = LogLevel::None;
  bool trackLifecycleEvents = true;
};

/// The second analytics intake: a collector that knows an app by its write key, and needs no signed-in player.
class EventPipeline {
 public:
  /// The events that a run has not uploaded wait in `keptEvents` for the next.
  EventPipeline(HttpTransport& transport, std::filesystem::path keptEvents)
      : _transport(transport), _keptEvents(std::move(keptEvents)) {}

  /// Only the first call counts. Without a write key the pipeline stays off.
  void Initialize(std::string writeKey, EventPipelineConfig config);
  /// As the game quits.
  void KeepUnsent() const {
    if (_queue) _queue->Keep(_keptEvents);
  }
  void Track(std::string_view name, const AnalyticsParameters& properties = {});
  /// Tracked only with `recordScreenViews`.
  void Screen(std::string name);

 private:
  Task<> Run();
  Task<bool> IsSourceEnabled();
  Task<Json> Upload(Json batch);
  Task<Json> Send(HttpRequest request);

  HttpTransport& _transport;
  std::filesystem::path _keptEvents;
  std::string _writeKey;
  EventPipelineConfig _config;
  /// None while the pipeline is off.
  std::optional<EventQueue> _queue;
  Lifetime _lifetime;
};

}  // namespace marma
