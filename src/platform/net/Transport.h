#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/core/Wire.h"

namespace marma {

using ByteView = std::span<const std::uint8_t>;

/// The other end of one connection. A transport never gives the same number twice.
using PeerId = int;

inline constexpr std::size_t kMaxMessageSize = 32 * 1024;

struct NetworkError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct NetworkAddress {
  std::string host;
  std::uint16_t port = 0;
};

/// `Disconnect`: that peer is gone. `TransportFailure`: this device itself is cut off from all its peers.
MARMA_ENUM(TransportEventKind, Connect, Data, Disconnect, TransportFailure);

struct TransportEvent {
  TransportEventKind kind;
  PeerId peer = 0;
  Bytes data = {};
};

/// Carries whole messages, reliably and in order. Nothing here waits; the work is done in `Poll` and `Flush`.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual std::optional<TransportEvent> Poll() = 0;
  /// A message to a peer that is gone is dropped.
  virtual void Send(PeerId peer, ByteView message) = 0;
  virtual void Flush() = 0;
  /// Hangs up once everything sent has arrived. Nothing more is reported of that peer.
  virtual void Disconnect(PeerId peer) = 0;
  /// Hangs up on everybody in that way; keep polling until `IsIdle`.
  virtual void Close() = 0;
  [[nodiscard]] virtual bool IsIdle() const = 0;
};

}  // namespace marma
