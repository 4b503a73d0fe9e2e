// What a frame of a match costs, over a whole match drawn at 540 x 1168 by the processor alone.
#include <sys/resource.h>

#include <ctime>

#include <QProcess>

#include "platform/scene/QtHost.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "tests/support/match/LocalMatch.h"
#include "tests/support/match/MatchDriver.h"

namespace marma::testing {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The processor time that this thread has had.
Milliseconds ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// A display with no graphics card behind it.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    _server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "800x1600x24", "-nolisten", "tcp"});
    if (!_server.waitForReadyRead()) throw std::runtime_error("Xvfb did not start.");
    qputenv("DISPLAY", ":" + _server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  ~VirtualDisplay() {
    _server.terminate();
    _server.waitForFinished();
  }

 private:
  QProcess _server;
};

void Report(std::string_view what, std::vector<Milliseconds> times) {
  std::ranges::sort(times);
  fmt::print("  {0:<12} median {1:6.2f} ms   p99 {2:6.2f} ms   worst {3:6.2f} ms\n", what,
             times[times.size() / 2].count(), times[times.size() * 99 / 100].count(), times.back().count());
}

/// Lays the frame out, draws it and puts it on the display, as the running game does.
void Show(QWindow& window) {
  QExposeEvent uncovered(QRect({}, window.size()));
  QCoreApplication::sendEvent(&window, &uncovered);
}

/// What the game does while its splash screen shows.
void PassTheSplash(Stage& stage) {
  QtHost::Current().CompileTemplatesAhead();
  Node* warmUp = Instantiate("GlyphWarmUp");
  Player player;
  for (const Seconds end = Clock::Now() + 1s; Clock::Now() < end; player.Step()) Show(stage.Window());
  warmUp->Destroy();
}

TEST(MatchBench, AWholeMatch) {
  const VirtualDisplay display;
  QtHost host(QtHost::Drawing::On);
  Runtime runtime;
  Stopwatch::time_point frameStart;
  Milliseconds frameStartWorked{};
  runtime.FrameStarted.Subscribe(AppLifetime(), [&] {
    frameStart = Stopwatch::now();
    frameStartWorked = ThreadTime();
  });
  Stage stage({540, 1168});
  PassTheSplash(stage);
  const auto deck = DeckOf("T1 A2 T2 K1 T3 A7 T4 K5 T5 A6 T6 K8 T7 A3 T8 K10");
  LocalMatch match(0, {deck, {deck.rbegin(), deck.rend()}});
  // The scene is loaded, and first drawn, behind the versus curtain.
  Show(stage.Window());

  std::vector<Milliseconds> ownCode;
  std::vector<Milliseconds> ownWork;
  std::vector<Milliseconds> drawn;
  // Our part of a frame ends when the layouts and the board's projection have run.
  const auto laidOut = QObject::connect(&stage.Window(), &QQuickWindow::afterAnimating, [&] {
    ownCode.emplace_back(Stopwatch::now() - frameStart);
    ownWork.emplace_back(ThreadTime() - frameStartWorked);
  });
  runtime.Cleanup.Subscribe(match, [&] {
    Show(stage.Window());
    drawn.emplace_back(Stopwatch::now() - frameStart);
  });
  Player player;
  MatchDriver(player).PlayUntil([&] { return match.IsOver(); });
  QObject::disconnect(laidOut);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("A match of {0} frames, at most {1} MB of memory\n", drawn.size(), usage.ru_maxrss / 1024);
  fmt::print("On the clock:\n");
  Report("our code", ownCode);
  Report("drawn frame", drawn);
  fmt::print("In processor time, which leaves out the waits for a turn on a busy machine but not its slower turns:\n");
  Report("our code", ownWork);
}

}  // namespace
}  // namespace marma::testing
