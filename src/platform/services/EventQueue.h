#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/core/Task.h"
#include "platform/services/AnalyticsRecords.h"

namespace marma {

/// Analytics events waiting to be uploaded. Each has an id, so a batch whose reply was lost can be sent again without
/// being counted twice.
class EventQueue {
 public:
  /// Sends one batch; fails with a `ServiceError`.
  using Upload = std::function<Task<Json>(Json batch)>;

  /// Beyond `limit` the oldest events are dropped.
  explicit EventQueue(std::size_t limit);

  void Add(std::string_view name, const AnalyticsParameters& parameters);
  /// Uploads everything in batches. Never fails: what the server could not take for now waits for the next flush.
  Task<> Flush(Upload upload);

 private:
  struct Entry {
    std::uint64_t number;
    Json event;
  };

  std::size_t _limit;
  std::deque<Entry> _events;
  std::uint64_t _added = 0;
  /// Sets this queue's ids apart from those of every other run and device.
  std::string _idPrefix;
};

}  // namespace marma
