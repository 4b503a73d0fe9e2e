#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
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

  /// For when the game quits: writes the events still waiting to the file, readable by its owner only, or removes
  /// the file when none are. Never fails.
  void Keep(const std::filesystem::path& file) const;
  /// Takes back what an earlier run kept in the file, ahead of the events added since, and removes the file.
  void TakeBack(const std::filesystem::path& file);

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
