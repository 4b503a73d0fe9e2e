/*
 * Inserts one row per analytics event; a row that conflicts with a stored one is dropped without
 * an error, so resending changes nothing.
 */
#include "server/store/AnalyticsEvents.h"

namespace marma::server::analytics_events {

void Add(Transaction& db, const Event& event, Time now) {
  db.Execute(
      "INSERT INTO analytics_events (intake, sender, id, name, parameters, happened_at, received_at) "
      "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
      event.intake, event.sender, event.id, event.name, event.parameters, event.happenedAt, now);
}

}  // namespace marma::server::analytics_events
