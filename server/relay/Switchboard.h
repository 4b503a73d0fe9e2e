#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/RelayProtocol.h"
#include "platform/net/UdpTransport.h"
#include "server/relay/RelayOptions.h"
#include "server/store/Database.h"

namespace marma::server {

inline Time RealTime() {
  return std::chrono::floor<Time::duration>(std::chrono::system_clock::now());
}

/// The relay's UDP side: it seats those who show a key of an allocation that names it, and passes messages between the
/// two seats of one allocation without reading them.
class Switchboard {
 public:
  /// Listens and announces itself where `board` says, with room for its share of the relay's devices.
  Switchboard(Database& database, const RelayOptions& board);

  std::uint16_t Port() const { return _udp->Port(); }
  /// Where its players are sent, and what their allocations name.
  const Endpoint& Announced() const { return _announced; }
  /// Handles the packets that have come, waiting a moment for one.
  void Work();
  /// Sends away, at the next `Work`, those seated in these allocations, which have been closed. From any thread.
  void End(std::vector<std::string> allocationIds);

 private:
  struct Device {
    /// Empty until it has shown a key.
    std::string allocationId;
    Time arrivedAt;
  };
  struct Game {
    PeerId host = 0;
    PeerId guest = 0;
    /// Since when its host has had nobody to talk to.
    Time aloneSince = {};

    bool IsPaired() const { return host && guest; }
    /// No two connections have the same id, so the guest's serves.
    int Pairing() const { return guest; }
  };

  void Handle(const TransportEvent& event);
  void Seat(PeerId device, ByteView credentials);
  void Pass(PeerId sender, const Game& game, const RelayPacket& packet);
  void SendAwayThoseWithoutKeys(std::chrono::steady_clock::time_point arrivedBefore);
  void SendAway(PeerId keyless);
  void Remove(PeerId device);
  void Tell(PeerId device, RelayPacketKind kind, const Game& game);
  void Sweep();
  void SendAwayEnded();
  void Record(const std::string& allocationId, const Database::Work& change);
  void NoteHeard(std::stop_token stop);

  Database& _database;
  std::chrono::milliseconds _idleLimit;
  std::size_t _seats;
  std::unique_ptr<UdpTransport> _udp;
  Endpoint _announced;
  std::map<PeerId, Device> _devices;
  /// Those that have not shown a key yet, and when they came: the oldest first, since the ids rise. On a clock that
  /// the system's cannot turn back, which would keep them.
  std::map<PeerId, std::chrono::steady_clock::time_point> _keyless;
  std::map<std::string, Game> _games;
  Time _sweptAt = RealTime();

  /// The games heard at the last sweep, for the thread that writes them down: so long a write must not hold up
  /// every game's messages.
  struct Heard {
    std::vector<std::string> ids;
    Time at;
  };
  std::mutex _heardMutex;
  std::condition_variable_any _heardChanged;
  std::optional<Heard> _heard;
  std::jthread _heardWriter;

  std::mutex _endedMutex;
  std::vector<std::string> _ended;
};

}  // namespace marma::server
