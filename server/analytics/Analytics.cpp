/*
 * Takes in batches of analytics events through two routes that share one path: check the batch
 * size, then check and store event by event within the call's transaction. The routes differ in
 * the intake label and in who may call; collector events carry an empty player id.
 */
#include "server/analytics/Analytics.h"

#include "server/store/AnalyticsEvents.h"
#include "server/store/Crypto.h"

namespace marma::server {
namespace {

constexpr std::size_t kMaxBatch = 100;
constexpr std::size_t kMaxNameSize = 100;
constexpr std::size_t kMaxParametersSize = 4096;

struct SentEvent {
  std::string id;
  std::string name;
  UtcTime time;
  Json parameters = Json::Object();

  void Fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("time", time);
    field("parameters", parameters);
  }
};

Json TakeIn(Call& call, std::string_view intake) {
  const auto events = call.Argument<std::vector<SentEvent>>("events");
  // Exactly 100 events pass; 101 are refused before any is stored.
  if (events.size() > kMaxBatch) throw Refusal(413, "Too many events.");
  for (const SentEvent& event : events) {
    const auto fits = [](const std::string& text) { return !text.empty() && text.size() <= kMaxNameSize; };
    // The limit applies to the text as dumped here, which is also what gets stored, not to the
    // client's own spelling.
    const std::string parameters = event.parameters.Dump();
    if (!fits(event.id) || !fits(event.name) || !event.parameters.IsObject() ||
        parameters.size() > kMaxParametersSize) {
      throw Refusal(400, "An event needs an id, a name and a small object of parameters.");
    }
    analytics_events::Add(call.db, {intake, call.playerId, event.id, event.name, parameters, event.time}, call.now);
  }
  return Json::Object({{"accepted", events.size()}});
}

}  // namespace

void AddAnalyticsRoutes(Api& api, const std::string& collectorKey) {
  api.Post("/v1/analytics/events", [](Call& call) { return TakeIn(call, "analytics"); });

  // The key is copied because the handlers outlive this call. Without the empty check, an unset
  // key would match a bare "Bearer " header.
  const auto hasKey = [collectorKey](const Call& call) {
    return !collectorKey.empty() && SameText(call.request.authorization, "Bearer " + collectorKey);
  };
  api.Public("GET", "/v1/collector/source", [hasKey](Call& call) { return Json::Object({{"enabled", hasKey(call)}}); });
  api.Public("POST", "/v1/collector/batch", [hasKey](Call& call) {
    if (!hasKey(call)) throw Refusal(403, "The write key is not this collector's.");
    return TakeIn(call, "collector");
  });
}

}  // namespace marma::server
