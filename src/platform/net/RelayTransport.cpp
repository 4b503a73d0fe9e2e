/*
 * Presents the other device as the one peer of a transport, though all traffic runs over a single
 * UDP connection to the relay. Once that connection stands, the seat's credentials go out in a
 * Bind; later packets are unwrapped into events. The pairing number, set when the relay reports a
 * peer and cleared when either side hangs up, decides what gets through.
 */
#include "platform/net/RelayTransport.h"

#include "platform/core/Log.h"

namespace marma {

RelayTransport::RelayTransport(RelayServerData seat, UdpTransport::Timeout timeout)
    : _seat(std::move(seat)), _udp(UdpTransport::Connect(_seat.address, timeout)) {}

std::optional<TransportEvent> RelayTransport::Poll() {
  while (const auto event = _udp->Poll()) {
    if (event->kind == TransportEventKind::Connect) {
      _relay = event->peer;
      const Bytes credentials = EncodeArguments(_seat.allocationId, _seat.key);
      _udp->Send(_relay, RelayPacket{.kind = RelayPacketKind::Bind, .body = credentials}.Encode());
      continue;
    }
    // The relay is the only UDP peer, so losing it cuts this device off altogether.
    if (event->kind != TransportEventKind::Data) return TransportEvent{TransportEventKind::TransportFailure};
    try {
      if (auto translated = Translate(RelayPacket::Decode(event->data))) return translated;
    } catch (const WireError& error) {
      Log::Warning("[Network] Dropped a packet of the relay: {0}", error.what());
    }
  }
  return std::nullopt;
}

std::optional<TransportEvent> RelayTransport::Translate(const RelayPacket& packet) {
  if (packet.kind == RelayPacketKind::PeerJoined) {
    _pairing = packet.pairing;
    return TransportEvent{TransportEventKind::Connect, packet.pairing};
  }
  // A late packet of pairing 3 is dropped once 4 has begun; an empty pairing equals no number.
  if (packet.pairing != _pairing) return std::nullopt;
  if (packet.kind == RelayPacketKind::PeerLeft) {
    _pairing.reset();
    return TransportEvent{TransportEventKind::Disconnect, packet.pairing};
  }
  // The body is copied because it is a view into the event that Poll is about to let go.
  return TransportEvent{TransportEventKind::Data, packet.pairing, {packet.body.begin(), packet.body.end()}};
}

void RelayTransport::Send(PeerId peer, ByteView message) {
  if (peer == _pairing) _udp->Send(_relay, RelayPacket{RelayPacketKind::Data, peer, message}.Encode());
}

void RelayTransport::Disconnect(PeerId peer) {
  if (peer != _pairing) return;
  _pairing.reset();
  _udp->Send(_relay, RelayPacket{RelayPacketKind::PeerLeft, peer}.Encode());
}

}  // namespace marma
