#pragma once

#include <filesystem>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/services/EventQueue.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

/// Records the signed-in player's analytics events and uploads them every few seconds.
class AnalyticsClient {
 public:
  /// Takes back the events that the last run kept in `keptEvents`.
  AnalyticsClient(ServiceConnection& connection, std::filesystem::path keptEvents);

  /// Raised with every event that is kept.
  Event<const std::string&, const AnalyticsParameters&> Recorded;

  /// Events from before this are not kept.
  void StartDataCollection();
  void RecordEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  /// Uploads now. Never fails.
  Task<> Flush();
  /// Keeps what is still to be uploaded for the next run, as the game quits.
  void KeepUnsent() const { _queue.Keep(_keptEvents); }

 private:
  Task<> KeepFlushing();

  ServiceConnection& _connection;
  EventQueue _queue;
  std::filesystem::path _keptEvents;
  bool _collecting = false;
  Lifetime _lifetime;
};

}  // namespace marma
