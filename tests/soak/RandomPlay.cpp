#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

#include "platform/core/Log.h"
#include "server/store/Balances.h"
#include "tests/journeys/FirstRun.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/Veteran.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/ServerSeed.h"

namespace marma::testing {
namespace {

constexpr int kActions = 150;
constexpr float kMishapsPerAction = 0.08f;
constexpr Seconds kLongestWayHome = 10min;
constexpr auto kPlayButton = "Play/PlayButton";

/// What leads towards the home screen, the most pressing first.
constexpr std::array kWaysOut{"PopupButton2",      "PopupButton0",   "Close_Button",    "CancelPurchaseButton",
                              "CloseAdButton",     "GotItButton",    "SurrenderButton", "PauseButton",
                              "CloseRoundsButton", "ContinueButton", "SkipButton",      "DoneButton",
                              "CloseDetail",       "CloseSet",       "ClosePanel",      "CloseButton",
                              "ExitPanelButton",   "BackButton",     "PlayTab"};

/// An empty path stands for any request.
constexpr std::array kSpoiledPaths{"", "", "", "/functions/", "/economy", "/lobb", "/storage", "/leaderboards"};

/// The game rightly logs these when it is let down. Any other error, a QML warning included, fails the run.
constexpr std::array kSetbackErrors{"The server failed.",
                                    "Too many requests.",
                                    "Rate Limited",
                                    "Creation Lobby Failed",
                                    "The relay gave no allocation.",
                                    "Couldn't create lobby",
                                    "Cannot connect to the server.",
                                    "The request timed out.",
                                    "The ad was closed before its reward",
                                    "Lobby is null",  // It has expired in a jump of the calendar.
                                    "[BootLoader] Task [",
                                    "[LeaderboardLogic] Can't Get",
                                    "[MatchMaking] UnexpectedError",
                                    "[MatchMaking] PlayerDisconnected"};

/// How to replay the seed that runs now, said again should the run die of a signal or of a report of AddressSanitizer.
std::array<char, 512> gReplay{};
std::size_t gReplayLength = 0;
constexpr std::array kDeadlySignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
/// What each of them did before, which is still what they do: the sanitizers' report or the default death.
std::array<struct sigaction, kDeadlySignals.size()> gBefore{};

/// Said once: a fault that the sanitizers report passes through the handler below and then through their death.
void WriteReplay() {
  [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, gReplay.data(), std::exchange(gReplayLength, 0));
}

void SayHowToReplay(int signal, siginfo_t* info, void*) {
  WriteReplay();
  for (std::size_t i = 0; i < kDeadlySignals.size(); ++i) ::sigaction(kDeadlySignals[i], &gBefore[i], nullptr);
  // A fault comes again as soon as this returns, this time to the handler from before; a sent signal is sent again.
  if (info->si_code <= 0) ::raise(signal);
}

void ReplayOnDeath(std::string_view replay) {
  const auto said = fmt::format_to_n(gReplay.begin(), gReplay.size(), "\n{0}", replay);
  gReplayLength = std::min(said.size, gReplay.size());
  struct sigaction action {};
  action.sa_sigaction = SayHowToReplay;
  // The sanitizers give each thread a stack of its own for signals; on the one that overflowed, this could not run and
  // their report of the overflow would be lost.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (std::size_t i = 0; i < kDeadlySignals.size(); ++i) ::sigaction(kDeadlySignals[i], &action, &gBefore[i]);
#ifdef __SANITIZE_ADDRESS__
  // A fault that AddressSanitizer finds itself ends the run with an exit, not a signal.
  __sanitizer_set_death_callback(WriteReplay);
#endif
}

void ForgetReplay() {
  for (std::size_t i = 0; i < kDeadlySignals.size(); ++i) ::sigaction(kDeadlySignals[i], &gBefore[i], nullptr);
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_set_death_callback(nullptr);
#endif
}

/// A monkey plays the whole game while the server, the network and the calendar misbehave. The seed decides it all.
class RandomPlay : public WithParamInterface<int>, ServerSeed, public Journey {
 protected:
  RandomPlay() : ServerSeed(GetParam()) {
    Random::Shared() = _random.Fork();
    for (const char* error : kSetbackErrors) AllowError(error);
    _replay = fmt::format("To replay it: MARMA_TEST_LOG=1 {0} --gtest_filter='Soak/*/{1}'\n",
                          std::filesystem::read_symlink("/proc/self/exe").string(), GetParam());
    ReplayOnDeath(fmt::format("Seed {0} crashed. {1}", GetParam(), _replay));
  }
  ~RandomPlay() override { ForgetReplay(); }

  void TearDown() override {
    if (!HasFailure()) return;
    fmt::print("Seed {0} failed. {1}", GetParam(), _replay);
  }

  /// A newcomer, someone with the tutorials still ahead, or a veteran; the last two either poor or rich.
  void ChooseWhoPlays() {
    const int kind = _random.Range(0, 10);
    if (kind == 0) return;
    wantsDuePanels = true;
    const TestPlayer account = Register(kPlayerName);
    server.SignInAtNextStart(account);
    Preferences::SetInt("DataSaved", 1);
    if (kind > 1) veteran::SkipFirstRun();
    if (_random.Value() < 0.3f) return;
    server.Transact([&](server::Transaction& db) {
      for (const char* currency : {"COIN", "GEM"})
        server::balances::Change(db, account.id, currency, 20'000, "test", server.Now());
    });
  }

  /// Left to itself, the monkey would seldom get as far as the pitch.
  void MaybeKickOff() {
    if (_random.Value() < 0.6f) return;
    FindTheWayHome();
    player.Tap(kPlayButton);
    player.Wait(Seconds(_random.Range(0.f, 30.f)));
    _longestPause = 2.5f;
  }

  void PlayThroughMishaps() {
    for (; _action < kActions; ++_action) {
      if (_random.Value() < kMishapsPerAction) CauseMishap();
      _monkey.Act();
      // Mostly too quick for the animations, and now and then slow enough for a match to move on.
      player.Wait(Seconds(_random.Range(0.f, _random.Value() < 0.1f ? 6.f : _longestPause)));
      if (_action >= _outageEnd) SetOutage(false, false);
    }
    SetOutage(false, false);
  }

  void FindTheWayHome() {
    for (const Seconds deadline = Clock::Now() + kLongestWayHome; !StaysInReach(kPlayButton); player.Wait(1s)) {
      ASSERT_LT(Clock::Now(), deadline) << "There is no way home from:\n" << player.TextOf(&Stage::Current().Root());
      // Coach marks and packs want a touch of their own, so some of the time any touch will do.
      if (_random.Value() < 0.8f && (FillInAForm() || _monkey.TapFirstOf(kWaysOut))) continue;
      _monkey.Act();
    }
  }

  std::vector<std::string> CurrenciesOffTheirLedger() {
    return server.Transact([](server::Transaction& db) {
      return db.All<std::string>(R"(
        SELECT currency_id FROM (SELECT player_id, currency_id, balance AS amount FROM balances
                                 UNION ALL SELECT player_id, currency_id, -amount FROM ledger) AS entries
        GROUP BY player_id, currency_id HAVING SUM(amount) <> 0)");
    });
  }

 private:
  void CauseMishap() {
    const int roll = _random.Range(0, 20);
    if (roll < 13) {
      const char* path = kSpoiledPaths[_random.Next() % kSpoiledPaths.size()];
      const int fault = _random.Range(0, static_cast<int>(TestServer::Fault::RateLimited) + 1);
      Log::Info("[Mishap] Fault {0} awaits the requests for '{1}'", fault, path);
      server.FailNext(path, static_cast<TestServer::Fault>(fault), _random.Range(1, 4));
    } else if (roll < 16) {
      Log::Info("[Mishap] An outage");
      SetOutage(true, _random.Value() < 0.5f);
      _outageEnd = _action + _random.Range(2, 30);
    } else if (roll < 19) {
      constexpr std::array<std::chrono::minutes, 5> kJumps{-90min, 10min, 3h, 25h, 8 * 24h};
      const auto jump = kJumps[_random.Next() % kJumps.size()];
      Log::Info("[Mishap] The calendar jumps {0} minutes", jump.count());
      server.Advance(jump);
    } else {
      Log::Info("[Mishap] The game is quit and launched again");
      Relaunch(1min);
    }
  }

  void SetOutage(bool serverIsDown, bool phoneIsOffline) {
    server.SetReachable(!serverIsDown);
    Phone().reachable = !phoneIsOffline;
  }

  /// A tap just before may still be leading elsewhere.
  bool StaysInReach(const char* target) {
    if (!player.CanTap(target)) return false;
    player.Wait(2s);
    return player.CanTap(target);
  }

  bool FillInAForm() {
    if (StaysInReach("CountryScreen/AgeField")) {
      player.ScrollTo("Egypt");
      AnswerTheCountryScreen(player);
    } else if (StaysInReach("Profile_Init_Screen/AgeField")) {
      player.ScrollTo("Avatar1");
      FillInTheProfile(player);
    } else {
      return false;
    }
    return _monkey.TapFirstOf(std::array{"ContinueButton"});
  }

  Random _random{static_cast<std::uint64_t>(GetParam())};
  Monkey _monkey{player, _random.Fork()};
  std::string _replay;
  float _longestPause = 0.8f;
  int _action = 0;
  int _outageEnd = 0;
};

TEST_P(RandomPlay, LeavesAWayHomeAndTheLedgerRight) {
  ChooseWhoPlays();
  MaybeKickOff();
  PlayThroughMishaps();
  FindTheWayHome();
  EXPECT_THAT(CurrenciesOffTheirLedger(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AFewSeeds, RandomPlay, Values(4, 153), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Soak, RandomPlay, Range(1, 1001), PrintToStringParamName());

}  // namespace
}  // namespace marma::testing
