/*
 * Gathers analytics events in an `EventQueue` and posts them in batches to a collector that knows
 * the app by its write key. `Initialize` creates the queue, refills it from the kept file and
 * starts `Run`, which first asks whether the source is on and then flushes once per interval.
 * `Track` and `Screen` put events in the queue and do nothing while there is none.
 */
#include "platform/services/EventPipeline.h"

#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceConnection.h"

namespace marma {

void EventPipeline::Initialize(std::string writeKey, EventPipelineConfig config) {
  if (writeKey.empty() || !_writeKey.empty()) return;
  _writeKey = std::move(writeKey);
  _config = std::move(config);
  _queue.emplace(_config.storedEventLimit);
  _queue->TakeBack(_keptEvents);
  if (_config.trackLifecycleEvents) Track("Application Opened");
  _lifetime.Spawn(Run());
}

void EventPipeline::Track(std::string_view name, const AnalyticsParameters& properties) {
  if (_queue) _queue->Add(name, properties);
}

void EventPipeline::Screen(std::string name) {
  if (_config.recordScreenViews) Track("Screen Viewed", {{"name", std::move(name)}});
}

Task<> EventPipeline::Run() {
  const bool enabled = co_await IsSourceEnabled();
  if (_config.logLevel == EventPipelineConfig::LogLevel::Info) {
    Log::Info("[EventPipeline] The collector has this source switched {0}.", enabled ? "on" : "off");
  }
  // Discards what was taken back or tracked while the answer was awaited. From here on `Track` and
  // `KeepUnsent` do nothing, and the loop below does not start.
  if (!enabled) _queue.reset();
  const EventQueue::Upload upload = std::bind_front(&EventPipeline::Upload, this);
  while (_queue) {
    co_await Delay(_config.flushInterval);
    co_await _queue->Flush(upload);
  }
}

/// Asks until it gets an answer.
Task<bool> EventPipeline::IsSourceEnabled() {
  const HttpRequest request{"GET", _config.controlPlaneUrl + "/v1/collector/source"};
  while (true) {
    try {
      const Json source = co_await Send(request);
      co_return source["enabled"] == Json(true);
    } catch (const ServiceError& error) {
      Log::Debug("[EventPipeline] The collector did not answer: {0}", error.what());
    }
    // The wait stands after the handler because C++ forbids `co_await` inside a catch block.
    co_await Delay(_config.flushInterval);
  }
}

Task<Json> EventPipeline::Upload(Json batch) {
  HttpRequest request{"POST", _config.dataPlaneUrl + "/v1/collector/batch", batch.Dump()};
  if (_config.gzip) {
    request.body = Gzip(request.body);
    request.headers["Content-Encoding"] = "gzip";
  }
  return Send(std::move(request));
}

Task<Json> EventPipeline::Send(HttpRequest request) {
  request.headers["Authorization"] = "Bearer " + _writeKey;
  return SendForJson(_transport, std::move(request));
}

}  // namespace marma
