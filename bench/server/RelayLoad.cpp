/*
 * Drives pairs of connected transports from four threads and measures how long small messages take
 * from one device to its partner. `LoadMatches` deals the pairs out to the `Share` objects, runs
 * each on its own thread, then merges their times into one set of figures. Each `Share` loops over
 * its devices: it polls for events, sends what is due and sleeps in epoll until the next deadline
 * or arrival. The threads share one atomic count of connected devices, which tells them when
 * sending may begin. A message carries its own sending time, so the receiving side needs no record
 * of it.
 */
#include "bench/server/RelayLoad.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <system_error>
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

/// Each device is served now and then whether or not anything has come, for the network library's own clocks: its
/// handshakes, resends and pings.
constexpr auto kServeAll = 10ms;

struct Poller {
  int fd = ::epoll_create1(EPOLL_CLOEXEC);

  Poller() {
    if (fd < 0) throw std::system_error(errno, std::system_category(), "epoll_create1");
  }
  Poller(const Poller&) = delete;
  ~Poller() { ::close(fd); }
};

struct Device {
  // Not owned: the `matches` vector in `LoadMatches` keeps the transport alive until the threads
  // have been joined.
  Transport* transport;
  int socket;
  // Holds a value only between a Connect event and the next event that is neither Connect nor
  // Data.
  std::optional<PeerId> other = {};
  Clock::duration sendOffset = {};
  std::int64_t sent = 0;
};

/// The devices of one thread, which sleeps until one of their sockets has something or one of them is due to send:
/// a thread that spun over its devices would take a core from the relay that it measures, on a busy machine.
class Share {
 public:
  Share(std::atomic<int>& paired, int devices) : _paired(paired), _devices(devices) {}

  void Add(const LoadDevice& device) {
    // Spreads the sends over the 100 ms period instead of releasing them in one burst: successive
    // devices get 0, 37, 74, 11 ms and so on, and no offset repeats within the first hundred.
    const auto offset = std::chrono::milliseconds(_own.size() * 37 % kSendEvery.count());
    _own.push_back({device.transport.get(), device.socket, {}, offset});
  }

  void Run(Clock::time_point pairingEnd, Clock::duration measured) {
    const Poller poller;
    for (std::size_t i = 0; i < _own.size(); ++i) {
      epoll_event interest{.events = EPOLLIN, .data = {.u64 = i}};
      if (::epoll_ctl(poller.fd, EPOLL_CTL_ADD, _own[i].socket, &interest) != 0) {
        throw std::system_error(errno, std::system_category(), "epoll_ctl");
      }
    }
    std::vector<epoll_event> ready(_own.size());
    Clock::time_point servedAll{};
    for (;;) {
      auto now = Clock::now();
      // Set once, when every device is connected or the pairing time is up. Each thread reads its
      // own clock here, so starts differ slightly between shares.
      if (!_start && (_paired == _devices || now > pairingEnd)) _start = now;
      const auto timedFrom = _start ? *_start + kWarmUp : Clock::time_point::max();
      const auto stopSending = _start ? timedFrom + measured : Clock::time_point::max();
      // With 10 s measured, sending stops 11 s after the start and the loop ends after 11.25 s.
      if (_start && now > stopSending + kDrain) break;

      if (now - servedAll >= kServeAll) {
        servedAll = now;
        for (Device& device : _own) Serve(device, timedFrom);
      }
      auto wake = servedAll + kServeAll;
      for (Device& device : _own) {
        if (!_start || !device.other || now > stopSending) continue;
        // Counted from the start, not from the previous send, so one late send does not push back
        // the later ones. With an offset of 37 ms and three sent, the next is due at 337 ms.
        const auto due = *_start + device.sendOffset + device.sent * kSendEvery;
        if (now < due) {
          wake = std::min(wake, due);
          continue;
        }
        ++device.sent;
        Bytes message(kMessageSize, 0);
        const std::int64_t stamp = Clock::now().time_since_epoch().count();
        std::memcpy(message.data(), &stamp, sizeof stamp);
        device.transport->Send(*device.other, message);
        device.transport->Flush();
      }

      now = Clock::now();
      // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. The floor
      // of zero matters too: epoll takes a negative timeout as no limit.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(wake - now, Clock::duration::zero()));
      const int count =
          ::epoll_wait(poller.fd, ready.data(), static_cast<int>(ready.size()), static_cast<int>(wait.count()));
      for (int i = 0; i < count; ++i) Serve(_own[ready[i].data.u64], timedFrom);
    }
  }

  const std::vector<Clock::duration>& Times() const { return _times; }
  Clock::time_point Start() const { return _start.value(); }
  int Paired() const {
    return static_cast<int>(std::ranges::count_if(_own, [](const Device& device) { return device.other.has_value(); }));
  }

 private:
  void Serve(Device& device, Clock::time_point timedFrom) {
    while (const auto event = device.transport->Poll()) Note(device, *event, timedFrom);
  }

  void Note(Device& device, const TransportEvent& event, Clock::time_point timedFrom) {
    if (event.kind == TransportEventKind::Connect) {
      device.other = event.peer;
      ++_paired;
    } else if (event.kind == TransportEventKind::Data && event.data.size() == kMessageSize) {
      std::int64_t stamp = 0;
      std::memcpy(&stamp, event.data.data(), sizeof stamp);
      const Clock::time_point sentAt{Clock::duration(stamp)};
      // Judged by sending time, so a warm-up message that lands late is still left out. Before the
      // start `timedFrom` is the largest time point, and nothing is recorded.
      if (sentAt >= timedFrom) _times.push_back(Clock::now() - sentAt);
    } else if (event.kind != TransportEventKind::Data && device.other) {
      // Reached only if the device had connected, so a failed attempt does not lower the shared
      // count.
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
    shares[i % kLoadThreads].Add(matches[i].host);
    shares[i % kLoadThreads].Add(matches[i].guest);
  }

  const auto launched = Clock::now();
  const auto pairingEnd = launched + pairing;
  {
    // Leaving this block joins the threads, which is why the shares can be read below without a
    // lock.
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
  // The sum counts devices still connected at the end of the run, two to a match.
  figures.pairedMatches /= 2;
  figures.delivered = static_cast<std::int64_t>(times.size());
  if (times.empty()) return figures;
  std::ranges::sort(times);
  figures.p50 = times[times.size() / 2];
  // With 1000 times this is index 990. The early return above keeps an empty list from being
  // indexed.
  figures.p99 = times[times.size() * 99 / 100];
  figures.worst = times.back();
  return figures;
}

}  // namespace marma::testing
