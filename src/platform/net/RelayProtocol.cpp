/*
 * Writes a relay packet as kind, pairing number and then the bare body, which carries no length
 * and runs to the end.
 */
#include "platform/net/RelayProtocol.h"

namespace marma {

Bytes RelayPacket::Encode() const {
  Bytes bytes = EncodeArguments(kind, pairing);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

RelayPacket RelayPacket::Decode(ByteView bytes) {
  RelayPacket packet;
  Wire wire = Wire::Reading(bytes);
  wire.Argument(packet.kind);
  wire.Argument(packet.pairing);
  packet.body = wire.Rest();
  return packet;
}

}  // namespace marma
