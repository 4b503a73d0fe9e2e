#pragma once

#include "platform/net/Transport.h"

namespace marma {

/// What a device needs to take its seat at a relay.
struct RelayServerData {
  NetworkAddress address;
  std::string allocationId;
  /// The host's key or the guest's; the relay tells which.
  std::string key;
};

/// A device and the relay speak in packets of a kind, a pairing number and a body.
///
///   Bind        device to relay, first: the allocation id and the key
///   PeerJoined  relay to device: both seats are taken; gives the number of this pairing
///   Data        both ways: a message from or for the other device
///   PeerLeft    relay to device: the other device is gone; from the host: send the guest away
MARMA_ENUM(RelayPacketKind, Bind, PeerJoined, Data, PeerLeft);

struct RelayPacket {
  RelayPacketKind kind{};
  /// Keeps what was meant for one guest from reaching the next.
  int pairing = 0;
  ByteView body = {};

  [[nodiscard]] Bytes Encode() const;
  /// The body stays a view of `bytes`. Fails with a `WireError`.
  static RelayPacket Decode(ByteView bytes);
};

}  // namespace marma
