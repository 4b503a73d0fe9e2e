#pragma once

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/services/EventQueue.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

/// Records the signed-in player's analytics events and uploads them every few seconds.
class AnalyticsClient {
 public:
  explicit AnalyticsClient(ServiceConnection& connection);

  /// Raised with every event that is kept.
  Event<const std::string&, const AnalyticsParameters&> Recorded;

  /// Events from before this are not kept.
  void StartDataCollection();
  void RecordEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  /// Uploads now. Never fails.
  Task<> Flush();

 private:
  Task<> KeepFlushing();

  ServiceConnection& _connection;
  EventQueue _queue;
  bool _collecting = false;
  Lifetime _lifetime;
};

}  // namespace marma
