#pragma once

#include "platform/core/Json.h"
#include "platform/services/Http.h"

namespace marma::testing {

/// Neither game runs more than this ahead of the other.
inline constexpr Seconds kBeat = 100ms;
/// A connection keeps real time, and must outlast a game that stands still while the other catches up.
inline constexpr auto kLongestStall = 10min;

MARMA_ENUM(LineKind, Beat, Request, Reply, Report);

/// What a journey and its friend's game write to each other, one to a line.
struct Line {
  LineKind kind = LineKind::Beat;
  /// Pairs a reply with its request.
  int number = 0;
  /// Its body is in Base64, since it may be packed.
  HttpRequest request = {};
  HttpResponse reply = {};
  std::string what = {};
  Json value = {};

  void Fields(JsonFields& field) {
    field("kind", kind);
    field("number", number);
    field("method", request.method);
    field("url", request.url);
    field("headers", request.headers);
    field("body", request.body);
    field("status", reply.status);
    field("reply", reply.body);
    field("what", what);
    field("value", value);
  }
};

}  // namespace marma::testing
