/*
 * Queues analytics events and sends them to the server in batches, from a loop that starts with
 * data collection.
 */
#include "platform/services/AnalyticsClient.h"

namespace marma {
namespace {

constexpr auto kFlushInterval = 10s;
constexpr std::size_t kQueueLimit = 2000;

}  // namespace

AnalyticsClient::AnalyticsClient(ServiceConnection& connection, std::filesystem::path keptEvents)
    : _connection(connection), _queue(kQueueLimit), _keptEvents(std::move(keptEvents)) {
  _queue.TakeBack(_keptEvents);
}

void AnalyticsClient::StartDataCollection() {
  // The exchange lets only the first call start a loop.
  if (!std::exchange(_collecting, true)) _lifetime.Spawn(KeepFlushing());
}

void AnalyticsClient::RecordEvent(const std::string& name, const AnalyticsParameters& parameters) {
  if (!_collecting) return;
  _queue.Add(name, parameters);
  Recorded.Raise(name, parameters);
}

Task<> AnalyticsClient::Flush() {
  return _queue.Flush(
      [this](Json batch) { return _connection.Send<ServiceError>("POST", "/v1/analytics/events", std::move(batch)); });
}

Task<> AnalyticsClient::KeepFlushing() {
  while (true) {
    // The next wait begins once the upload has ended, so the loop's own uploads never overlap. An
    // exception from Flush would end the loop.
    co_await Delay(kFlushInterval);
    co_await Flush();
  }
}

}  // namespace marma
