#include "bench/server/RelayLoad.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <thread>

namespace marma::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kLoadThreads = 4;
constexpr auto kSendEvery = 100ms;
constexpr std::size_t kMessageSize = 64;
/// The first messages also meet the connections' first round-trip guesses; they are not timed.
constexpr auto kWarmUp = 1s;
/// Long enough for the last messages to land.
constexpr auto kDrain = 250ms;

struct Device {
  Transport* transport;
  std::optional<PeerId> other = {};
  Clock::duration sendOffset = {};
};

class Share {
 public:
  Share(std::atomic<int>& paired, int devices) : _paired(paired), _devices(devices) {}

  void Add(Transport& transport) {
    const auto offset = std::chrono::milliseconds(_own.size() * 37 % kSendEvery.count());
    _own.push_back({&transport, {}, offset});
  }

  void Run(Clock::time_point pairingEnd, Clock::duration measured) {
    std::optional<Clock::time_point>& start = _start;
    std::vector<std::int64_t> sent(_own.size(), 0);
    for (;;) {
      const auto now = Clock::now();
      if (!start && (_paired == _devices || now > pairingEnd)) start = now;
      const auto timedFrom = start ? *start + kWarmUp : Clock::time_point::max();
      const auto stopSending = start ? timedFrom + measured : Clock::time_point::max();
      if (start && now > stopSending + kDrain) return;

      for (std::size_t i = 0; i < _own.size(); ++i) {
        Device& device = _own[i];
        while (const auto event = device.transport->Poll()) Note(device, *event, timedFrom);
        if (!start || !device.other || now > stopSending) continue;
        if (now < *start + device.sendOffset + sent[i] * kSendEvery) continue;
        ++sent[i];
        Bytes message(kMessageSize, 0);
        const std::int64_t stamp = Clock::now().time_since_epoch().count();
        std::memcpy(message.data(), &stamp, sizeof stamp);
        device.transport->Send(*device.other, message);
        device.transport->Flush();
      }
    }
  }

  const std::vector<Clock::duration>& Times() const { return _times; }
  Clock::time_point Start() const { return _start.value(); }
  int Paired() const {
    return static_cast<int>(std::ranges::count_if(_own, [](const Device& device) { return device.other.has_value(); }));
  }

 private:
  void Note(Device& device, const TransportEvent& event, Clock::time_point timedFrom) {
    if (event.kind == TransportEventKind::Connect) {
      device.other = event.peer;
      ++_paired;
    } else if (event.kind == TransportEventKind::Data && event.data.size() == kMessageSize) {
      std::int64_t stamp = 0;
      std::memcpy(&stamp, event.data.data(), sizeof stamp);
      const Clock::time_point sentAt{Clock::duration(stamp)};
      if (sentAt >= timedFrom) _times.push_back(Clock::now() - sentAt);
    } else if (event.kind != TransportEventKind::Data && device.other) {
      device.other.reset();
      --_paired;
    }
  }

  std::atomic<int>& _paired;
  int _devices;
  std::vector<Device> _own;
  std::vector<Clock::duration> _times;
  std::optional<Clock::time_point> _start;
};

}  // namespace

RelayLoadFigures LoadMatches(std::vector<DevicePair> matches, std::chrono::seconds pairing,
                             std::chrono::seconds measured) {
  std::atomic<int> paired = 0;
  const int devices = static_cast<int>(matches.size() * 2);
  std::vector<Share> shares(kLoadThreads, Share(paired, devices));
  // Both devices of a match are on one thread, which keeps the threads' shares alike.
  for (std::size_t i = 0; i < matches.size(); ++i) {
    shares[i % kLoadThreads].Add(*matches[i].host);
    shares[i % kLoadThreads].Add(*matches[i].guest);
  }

  const auto launched = Clock::now();
  const auto pairingEnd = launched + pairing;
  {
    std::vector<std::jthread> threads;
    for (Share& share : shares) threads.emplace_back([&] { share.Run(pairingEnd, measured); });
  }

  RelayLoadFigures figures;
  std::vector<Clock::duration> times;
  for (const Share& share : shares) {
    figures.pairedMatches += share.Paired();
    figures.pairing = std::max<std::chrono::duration<double>>(figures.pairing, share.Start() - launched);
    times.insert(times.end(), share.Times().begin(), share.Times().end());
  }
  figures.pairedMatches /= 2;
  figures.delivered = static_cast<std::int64_t>(times.size());
  if (times.empty()) return figures;
  std::ranges::sort(times);
  figures.p50 = times[times.size() / 2];
  figures.p99 = times[times.size() * 99 / 100];
  figures.worst = times.back();
  return figures;
}

}  // namespace marma::testing
