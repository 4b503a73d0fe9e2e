// Feeds a device whatever a peer can send. `tools/fuzz` runs this under libFuzzer, and a test keeps it alive between.
#include "tests/netmatch/players/PeerFuzzer.h"

#include "netmatch/players/PlayerNetworkObject.h"
#include "netmatch/players/RangeChecks.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "rules/MatchState.h"
#include "tests/support/net/FakeLink.h"
#include "tests/support/net/ScriptedView.h"

namespace marma::testing {
namespace {

constexpr CallId kMatchState = 1, kEndTurn = 3147696223;
/// So that the search is spent on the arguments, and not on guessing 32-bit ids.
constexpr CallId kCalls[] = {3867057158, 1318066994, 3843727620, 2076238942, 1505394052, 4138168030, 1563998322,
                             2914045545, 2695529347, 3787274060, 3769250852, 629695633,  3487365583, 3599315519,
                             2487042856, 4230340993, 904740798,  1648821430, 2241056017, 4226427930, 2950936346,
                             729386377,  2822633084, 3933475256, 4077244037, 1792344671, kEndTurn,   kMatchState};

enum class Move : std::uint8_t { Message, Call, RelayPacket, Event, Ask, Count };

/// A device in the middle of a match.
class Device : Lifetime {
 public:
  explicit Device(bool isHost) {
    NetworkManager::Get().SetSceneLoader([](std::string) { return NextFrame(); });
    isHost ? _link.HostAGuest() : _link.JoinAHost();
    _view.ViewAssignHandler(isHost ? 0 : 1);
    _host.SetView(_view);
    _guest.SetView(_view);
  }
  ~Device() { End(); }

  void Play(Move move, std::uint8_t choice, ByteView bytes) {
    switch (move) {
      case Move::Message: return _link.Deliver({bytes.begin(), bytes.end()}, FakeLink::kPeer + choice % 2);
      case Move::Call: return _link.Deliver(EncodeCall(1 + choice % 3, kCalls[choice / 3 % std::size(kCalls)], bytes));
      case Move::RelayPacket: return ReadRelayPacket(bytes);
      case Move::Event:
        return _link.Raise(static_cast<TransportEventKind>(choice % 4), FakeLink::kPeer + choice / 4 % 2);
      default: return Ask(choice);
    }
  }

 private:
  static void ReadRelayPacket(ByteView bytes) {
    try {
      DecodeArguments<std::string, std::string>(RelayPacket::Decode(bytes).body);
    } catch (const WireError&) {
      // The relay hangs up.
    }
  }

  void Ask(std::uint8_t choice) {
    if (choice % 3 == 0) Spawn(_guest.ChooseCardFromHand({}, true));
    if (choice % 3 == 1) Spawn(_guest.ShowQuestionAndGetAnswer({}, true));
    if (choice % 3 == 2) NetworkManager::Get().LoadScene("A");
  }

  FakeLink _link;
  ScriptedView _view;
  PlayerNetworkObject _host{{.id = 1, .owner = 0}};
  PlayerNetworkObject _guest{{.id = 2, .owner = 1}};
  // The records that the match owner receives.
  NetworkObject _owner{*this, SpawnInfo{.id = 3}};
  NetworkVariable<MatchState> _state{_owner, kMatchState};
  ClientRpc<TurnState, std::optional<std::string>> _endTurn{
      _owner, kEndTurn, [](TurnState turn, std::optional<std::string>) { RangeChecks::Record(turn); }};
};

}  // namespace
}  // namespace marma::testing

/// The first byte picks the side. Each move is then three bytes (kind, choice, length) and that many more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace marma;
  using namespace marma::testing;
  if (size == 0) return 0;
  Log::SetLevel(Log::Level::Off);
  // Bad input is dropped with a warning. An error means that it got further than it should have.
  const Log::Listener watch([](Log::Level level, std::string_view line) {
    if (level != Log::Level::Error) return;
    fmt::print(stderr, "{0}\n", line);
    std::abort();
  });

  Runtime runtime;
  Device device(data[0] % 2 == 0);
  for (ByteView rest(data + 1, size - 1); rest.size() >= 3;) {
    const ByteView bytes = rest.subspan(3, std::min<std::size_t>(rest[2], rest.size() - 3));
    device.Play(static_cast<Move>(rest[0] % ToInt(Move::Count)), rest[1], bytes);
    rest = rest.subspan(3 + bytes.size());
    for (int frame = 0; frame < 3; ++frame) runtime.Tick(100ms);
  }
  return 0;
}
