#pragma once

#include "platform/net/RelayProtocol.h"
#include "platform/net/UdpTransport.h"

namespace marma {

/// Reaches the other device through the relay. Losing that device is a `Disconnect`, losing the relay a failure.
class RelayTransport final : public Transport {
 public:
  RelayTransport(RelayServerData seat, UdpTransport::Timeout timeout);

  std::optional<TransportEvent> Poll() override;
  void Send(PeerId peer, ByteView message) override;
  void Flush() override { _udp->Flush(); }
  void Disconnect(PeerId peer) override;
  void Close() override { _udp->Close(); }
  [[nodiscard]] bool IsIdle() const override { return _udp->IsIdle(); }
  [[nodiscard]] int Socket() const { return _udp->Socket(); }

 private:
  std::optional<TransportEvent> Translate(const RelayPacket& packet);

  RelayServerData _seat;
  std::unique_ptr<UdpTransport> _udp;
  PeerId _relay = 0;
  std::optional<int> _pairing;
};

}  // namespace marma
