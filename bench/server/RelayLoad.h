#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/Transport.h"

namespace marma::testing {

/// One device of a match, and its own socket, which wakes it when something has come.
struct LoadDevice {
  std::unique_ptr<Transport> transport;
  int socket;

  template <class Device>
  LoadDevice(std::unique_ptr<Device> device) : socket(device->Socket()) {
    transport = std::move(device);
  }
};

struct DevicePair {
  LoadDevice host, guest;
};

struct RelayLoadFigures {
  int pairedMatches = 0;
  /// Until every match was paired, or the time for it was up.
  std::chrono::duration<double> pairing{};
  std::int64_t delivered = 0;
  std::chrono::duration<double, std::milli> p50{}, p99{}, worst{};
};

/// Plays many matches at once: every device sends a small message ten times a second to the other, and each message
/// is timed from its sending to its arrival. Gives up on the matches that have not paired within `pairing`, and stops
/// by itself after `measured`.
RelayLoadFigures LoadMatches(std::vector<DevicePair> matches, std::chrono::seconds pairing,
                             std::chrono::seconds measured);

}  // namespace marma::testing
