#include <thread>

#include "platform/core/Log.h"
#include "shell/navigation/UIManager.h"
#include "tests/journeys/Journey.h"

namespace marma::testing {
namespace {

using Stopwatch = std::chrono::steady_clock;

struct Start {
  Stopwatch::time_point start = Stopwatch::now();
};

/// The time includes starting Qt and the server, and making the player's account.
class Launch : protected Start, public Journey {};

TEST_F(Launch, ToTheHomeScreenInRealTime) {
  SkipFirstRun();
  Seconds fixedWaits = 200ms + 1s;
  const Log::Listener afterEachTask([&](Log::Level, std::string_view line) {
    if (line.find("] Completed in") != line.npos) fixedWaits += 50ms;
  });
  const Lifetime waiting;
  bool atHome = false;
  UIManager::ScreenOpened().Subscribe(waiting, [&](const std::string& screen) { atHome |= screen == "Play"; });

  for (auto lastFrame = Stopwatch::now(); !atHome && Clock::Now() < 60s;) {
    std::this_thread::sleep_until(lastFrame + kFrame);
    const auto now = Stopwatch::now();
    Runtime::Current().Tick(now - std::exchange(lastFrame, now));
    QCoreApplication::processEvents();
  }

  ASSERT_TRUE(atHome);
  const Seconds taken = Stopwatch::now() - start;
  fmt::print("Launch to home: {0:.2f} s, which is {1:.2f} s more than the fixed waits.\n", taken.count(),
             (taken - fixedWaits).count());
}

}  // namespace
}  // namespace marma::testing
