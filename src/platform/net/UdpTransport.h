#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/net/Transport.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace marma {

/// Reliable UDP on one socket. Its time-outs run in real time, whatever the frame clock does.
class UdpTransport final : public Transport {
 public:
  using Timeout = std::chrono::milliseconds;
  /// How much may wait for one peer, each way: a peer that lets more wait for it is dropped.
  static constexpr std::size_t kMaxQueuedBytes = 512 * 1024;

  /// Port 0 takes a free one. Null when the address cannot be had.
  static std::unique_ptr<UdpTransport> Listen(const NetworkAddress& address, int maxPeers, Timeout timeout);
  /// The first event is `Connect`, or `Disconnect` if nobody answers.
  static std::unique_ptr<UdpTransport> Connect(const NetworkAddress& address, Timeout timeout);
  ~UdpTransport() override;

  [[nodiscard]] std::uint16_t Port() const;
  /// For a thread that waits on many transports at once: readable when there may be something to `Poll`.
  [[nodiscard]] int Socket() const;
  /// For a listener: how many peers one IP address may have at once; 0 for as many as there are slots.
  void LimitPeersPerAddress(int limit);

  std::optional<TransportEvent> Poll() override { return Wait({}); }
  /// `Poll` for a thread that has nothing else to do.
  std::optional<TransportEvent> Wait(Timeout limit);
  /// Everything that has come, waiting up to `limit` for something; then `Flush` what it is answered with. For one
  /// thread that serves many peers: each time the network library reads or sends, it goes over every one of them, so
  /// that is done once for each batch rather than once for each message.
  std::vector<TransportEvent> WaitAll(Timeout limit);
  void Send(PeerId peer, ByteView message) override;
  /// What has been sent to that peer and is not known to have arrived, counting what each message costs.
  [[nodiscard]] std::size_t Waiting(PeerId peer) const;
  void Flush() override;
  void Disconnect(PeerId peer) override;
  /// Hangs up owing the peer nothing: at the next `Flush` it is told once, and its slot is free whether or not it
  /// hears.
  void Drop(PeerId peer);
  /// For a listener: forgets the connections still being made `longest` after their first packet, and while fewer
  /// than `keepFree` slots are free, the oldest of them but the newest `keepFree`. The library gives such a connection
  /// a slot as soon as it asks, before any event shows it, and keeps it half a minute for one that never answers.
  void DropHalfOpen(std::chrono::steady_clock::duration longest, std::size_t keepFree);
  void Close() override;
  [[nodiscard]] bool IsIdle() const override;

 private:
  struct Slot {
    PeerId id = 0;  ///< 0 while the slot is free or hanging up.
    std::size_t unacknowledgedBytes = 0;
    /// The connection being made in it, and since when.
    std::uint32_t halfOpen = 0;
    std::chrono::steady_clock::time_point halfOpenSince = {};
  };

  UdpTransport(_ENetHost& host, Timeout timeout);
  /// Null for an event that is not reported.
  std::optional<TransportEvent> Take(const _ENetEvent& event);
  void Adopt(_ENetPeer& peer);
  Slot& SlotOf(const _ENetPeer& peer);
  _ENetPeer* Release(PeerId peer);

  _ENetHost* _host;
  Timeout _timeout;
  std::vector<Slot> _slots;
  std::map<PeerId, _ENetPeer*> _peers;
  std::deque<PeerId> _overflowed;
  /// Those to forget once they have been told, each with the connection it had.
  std::vector<std::pair<_ENetPeer*, std::uint32_t>> _dropped;
  PeerId _lastPeer = 0;
  bool _closed = false;
};

}  // namespace marma
