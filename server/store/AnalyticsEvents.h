#pragma once

#include "server/store/Database.h"

namespace marma::server::analytics_events {

struct Event {
  std::string_view intake;
  /// The player, where the intake knows one.
  std::string_view sender;
  std::string id;
  std::string name;
  /// The text of a JSON object.
  std::string parameters;
  Time happenedAt;
};

/// An event that its sender has sent before is left as it is.
void Add(Transaction& db, const Event& event, Time now);

}  // namespace marma::server::analytics_events
