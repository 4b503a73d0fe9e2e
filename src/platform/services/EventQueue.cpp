/*
 * Holds events in a deque, oldest first, each with a rising number for its place and an id for the
 * server. `Flush` copies a batch from the front, uploads it and then removes what it sent by
 * number, so `Add` may run during the upload. `Keep` and `TakeBack` carry unsent events from one
 * run to the next through a file.
 */
#include "platform/services/EventQueue.h"

#include <fmt/format.h>

#include <random>
#include <ranges>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/ServiceError.h"

namespace marma {
namespace {

constexpr std::size_t kBatchSize = 50;

/// A batch that the server calls malformed will not get better by waiting.
bool IsHopeless(const ServiceError& error) {
  return error.code == 400 || error.code == 413;
}

}  // namespace

// Not the game's seeded generator: two runs from one seed must still not share ids.
EventQueue::EventQueue(std::size_t limit) : _limit(limit) {
  std::random_device entropy;
  _idPrefix = fmt::format("{0:08x}{1:08x}{2:08x}-", entropy(), entropy(), entropy());
}

void EventQueue::Add(std::string_view name, const AnalyticsParameters& parameters) {
  Json values = Json::Object();
  for (const auto& [key, value] : parameters) values.Set(key, std::visit([](const auto& v) { return Json(v); }, value));
  const auto number = ++_added;
  _events.push_back({number, Json::Object({{"id", _idPrefix + std::to_string(number)},
                                           {"name", name},
                                           {"time", Clock::UtcNow()},
                                           {"parameters", values}})});
  if (_events.size() > _limit) _events.pop_front();
}

Task<> EventQueue::Flush(Upload upload) {
  while (!_events.empty()) {
    Json batch;
    std::uint64_t last = 0;
    for (const Entry& entry : _events | std::views::take(kBatchSize)) {
      batch.Push(entry.event);
      // Removal goes by number, not by count, because `Add` can drop events from the front during
      // the upload. If 1 to 50 are sent and 1 to 10 drop out meanwhile, 40 are removed and 51
      // stays.
      last = entry.number;
    }
    const Json body = Json::Object({{"events", batch}});
    try {
      co_await upload(body);
    } catch (const ServiceError& error) {
      // Other failures leave the batch in place for the next flush, under the same ids. A hopeless
      // one falls through to the removal below, so it cannot block the events behind it.
      if (!IsHopeless(error)) co_return;
      Log::Warning("[Analytics] The server refused a batch of events: {0}", error.what());
    }
    while (!_events.empty() && _events.front().number <= last) _events.pop_front();
  }
}

void EventQueue::Keep(const std::filesystem::path& file) const {
  try {
    if (_events.empty()) {
      std::filesystem::remove(file);
      return;
    }
    Json events = Json::Array();
    for (const Entry& entry : _events) events.Push(entry.event);
    WriteFileAtomically(file, events.Dump(), FileAccess::OwnerOnly);
  } catch (const std::exception& error) {
    Log::Warning("[Analytics] {0} events are lost: {1}", _events.size(), error.what());
  }
}

void EventQueue::TakeBack(const std::filesystem::path& file) {
  std::error_code absent;
  if (!std::filesystem::exists(file, absent)) return;
  try {
    const Json kept = Json::Parse(ReadFile(file));
    // Their ids came with them, so the server can tell them from any copy that did arrive.
    for (const Json& event : kept.AsArray() | std::views::reverse) _events.push_front({0, event});
    while (_events.size() > _limit) _events.pop_front();
    // Entries taken back enter as 0, so all are renumbered from the front: two kept and one new
    // become 1, 2, 3, and the next `Add` gets 4. Not to be done during a `Flush`, whose `last`
    // would then point at other events.
    std::uint64_t number = 0;
    for (Entry& entry : _events) entry.number = ++number;
    _added = number;
  } catch (const std::exception& error) {
    Log::Warning("[Analytics] The events kept in {0} are unreadable: {1}", file.string(), error.what());
  }
  std::filesystem::remove(file, absent);
}

}  // namespace marma
