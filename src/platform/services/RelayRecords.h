#pragma once

#include <string>

#include "platform/core/Json.h"

namespace marma {

/// One seat of a game at the relay: where to go, and the key that is shown there.
struct RelayAllocation {
  std::string allocationId;
  std::string host;
  int port = 0;
  std::string key;

  void Fields(JsonFields& field) {
    field("allocationId", allocationId, JsonFields::Required);
    field("host", host, JsonFields::Required);
    field("port", port, JsonFields::Required);
    field("key", key, JsonFields::Required);
  }
};

enum class RelayReason {
  RegionNotFound = 15007,
  AllocationNotFound = 15008,
  JoinCodeNotFound = 15009,
  NoSuitableRelay = 15010,
  InvalidArgument = 15400,
  RequestTimeOut = 15408,
  RateLimited = 15429,
  BadGateway = 15502,
  GatewayTimeOut = 15504,
  NetworkError = 15998,
  Unknown = 15999,
};

}  // namespace marma
