// How long a returning player waits from launching the game to its home screen: in real time, over HTTP, against a
// real server process. It draws if there is a display, and then also weighs what the untouched home screen costs the
// processor, against a bare window that draws the same moving cards over one opaque picture.
#include <QSGImageNode>
#include <ctime>
#include <limits>
#include <span>

#include "app/App.h"
#include "foundation/CloudCodeManager.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/UserFolders.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/QtHost.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/services/Services.h"
#include "platform/services/qt/QtHttpTransport.h"
#include "shell/navigation/UIManager.h"
#include "tests/support/TestDevice.h"
#include "tests/support/server/ServerProcess.h"
#include "tests/support/server/TestDatabase.h"

namespace marma::testing {
namespace {

// The waits that start-up makes on purpose.
constexpr Seconds kSplash = 200ms + 1s;
constexpr Seconds kPauseAfterTask = 50ms;

constexpr Seconds kPatience = 30s;

/// The home and the bare window are weighed in turns, so that both see much the same load on a shared machine.
constexpr int kIdleRounds = 5;
constexpr Seconds kIdleSpan = 10s;
/// Before each span, for pictures to be painted and the window to settle.
constexpr Seconds kSettle = 1s;

Seconds WallClock() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

Services& Connect(const ServerProcess& server) {
  return Services::Install(
      std::make_unique<Services>(std::make_unique<QtHttpTransport>(), server.Address(), UserFolders::Data()));
}

Task<> PassTheFirstRun(Services* services) {
  co_await services->Initialize("production");
  co_await services->authentication.SignInAnonymously();
  co_await CloudCodeManager::InitializeNewPlayer(services->authentication.PlayerId());
  co_await services->authentication.UpdatePlayerName("صقر_النيل");
  co_await CloudCodeManager::ClaimStartedBundle("STARTER_ATTACKING", "AVATAR_FULLAVATAR__DEFAULT0");
  // Today's reward and objectives are behind the player, so that no panel opens over the home screen by itself.
  co_await CloudCodeManager::Call("Module_DailyRewards", "ClaimDailyReward");
  Preferences::SetFloat("LastDayObjectivesShow", std::numeric_limits<float>::max());
  Preferences::SetInt("DataSaved", 1);
}

void MakeReturningPlayer(const ServerProcess& server) {
  Runtime runtime(RunSettings::FromSystem());
  const Task<> firstRun = PassTheFirstRun(&Connect(server));
  while (!firstRun.IsDone()) {
    QCoreApplication::processEvents();
    runtime.Tick(0s);
  }
  firstRun.Result();
}

/// Of all the process's threads, the drawing's included.
Seconds ProcessorTime() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

struct IdleCost {
  double cores = 0;
  double framesPerSecond = 0;
  /// Milliseconds of processor time for each frame drawn, which moves less than the cores when frames are dropped.
  double perFrame = 0;
};

/// What the process spends while the window is left alone, in cores, and how often the window is drawn meanwhile.
Task<IdleCost> WeighIdle(QQuickWindow* window) {
  int frames = 0;
  const QMetaObject::Connection counting = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
  co_await Delay(kSettle);
  frames = 0;
  const Seconds startedAt = WallClock();
  const Seconds spentBefore = ProcessorTime();
  co_await Delay(kIdleSpan);
  const double span = (WallClock() - startedAt).count();
  const double spent = (ProcessorTime() - spentBefore).count();
  QObject::disconnect(counting);
  co_return IdleCost{
      .cores = spent / span, .framesPerSecond = frames / span, .perFrame = 1000 * spent / std::max(frames, 1)};
}

/// One picture with no transparency, which the scene graph draws opaque, in a single layer.
class OpaquePicture : public QQuickItem {
 public:
  OpaquePicture(QQuickItem* parent, QImage picture) : QQuickItem(parent), _picture(std::move(picture)) {
    setFlag(ItemHasContents);
  }

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
      node = window()->createImageNode();
      node->setTexture(window()->createTextureFromImage(_picture));
      node->setOwnsTexture(true);
    }
    node->setRect(boundingRect());
    return node;
  }

  QImage _picture;
};

QQuickItem* FindPoster(QQuickItem& root) {
  if (QByteArray(root.metaObject()->className()).startsWith("HomePoster")) return &root;
  for (QQuickItem* child : root.childItems()) {
    if (QQuickItem* poster = FindPoster(*child)) return poster;
  }
  return nullptr;
}

/// A window of the game's size with the home's stadium as one opaque picture, and the home's cards, glow and ball
/// where the home has them, swaying as they do there.
class BareWindow {
 public:
  explicit BareWindow(Stage& stage) {
    _window.setColor(Qt::black);
    _window.resize(stage.Window().size());
    _screen.setData(R"(import Marma.Menus; import Marma.Scene; Node { HomePoster { objectName: "Poster" } })",
                    QUrl("qrc:/bare.qml"));
    const Node& screen = stage.Root();
    Node& root = *Instantiate(_screen, _window.contentItem());
    root.setTransformOrigin(QQuickItem::TopLeft);
    root.setSize(screen.size());
    root.setScale(screen.scale());
    root.setPosition(screen.position());

    const QSize pixels = (screen.size() * screen.scale()).toSize();
    auto* backdrop =
        new OpaquePicture(&root, PaintPicture("backdrops/stadium", pixels).convertToFormat(QImage::Format_RGB32));
    backdrop->setSize(screen.size());

    const QQuickItem* poster = FindPoster(stage.Root());
    if (!poster) throw std::runtime_error("The home screen has no poster");
    auto& cards = *root.findChild<QQuickItem*>("Poster");
    cards.setPosition(poster->mapToItem(&screen, QPointF()));
    cards.setSize(poster->size());
    cards.setZ(1);
  }

  QQuickWindow& Window() { return _window; }

 private:
  QQuickWindow _window;
  QQmlComponent _screen{&QtHost::Current().Engine()};
};

void PrintIdle(std::span<const IdleCost> home, std::span<const IdleCost> bare) {
  const auto median = [](std::span<const IdleCost> costs, double IdleCost::*figure) {
    std::vector<double> figures;
    for (const IdleCost& cost : costs) figures.push_back(cost.*figure);
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
  };
  for (size_t round = 0; round < home.size(); ++round) {
    fmt::print(
        "Idle, round {0}: the home {1:.2f} cores at {2:.1f} frames a second ({3:.1f} ms a frame), the bare "
        "window {4:.2f} at {5:.1f} ({6:.1f} ms)\n",
        round + 1, home[round].cores, home[round].framesPerSecond, home[round].perFrame, bare[round].cores,
        bare[round].framesPerSecond, bare[round].perFrame);
  }
  const double homeCores = median(home, &IdleCost::cores);
  const double bareCores = median(bare, &IdleCost::cores);
  const double homeFrame = median(home, &IdleCost::perFrame);
  const double bareFrame = median(bare, &IdleCost::perFrame);
  fmt::print(
      "Idle home, the median of {0} rounds of {1:.0f} s: {2:.2f} cores at {3:.1f} frames a second ({4:.1f} ms a "
      "frame), a bare window {5:.2f} at {6:.1f} ({7:.1f} ms); idle ratio {8:.2f}, {9:.2f} a frame\n",
      home.size(), kIdleSpan.count(), homeCores, median(home, &IdleCost::framesPerSecond), homeFrame, bareCores,
      median(bare, &IdleCost::framesPerSecond), bareFrame, homeCores / bareCores, homeFrame / bareFrame);
}

/// Weighs the home and the bare window in turns, each drawn while the other is hidden. The game's frames go on in
/// both, undrawn while its window is hidden.
Task<> WeighTheIdleHome(Stage* stage) {
  BareWindow bare(*stage);
  std::vector<IdleCost> home, alone;
  for (int round = 0; round < kIdleRounds; ++round) {
    bare.Window().hide();
    stage->Window().show();
    home.push_back(co_await WeighIdle(&stage->Window()));
    stage->Window().hide();
    bare.Window().show();
    alone.push_back(co_await WeighIdle(&bare.Window()));
  }
  PrintIdle(home, alone);
}

/// Lets the game run until the home screen has had its first frame; false if it never opens.
Task<bool> RunUntilHome(bool weighIdle, Seconds* arrivedAt) {
  bool opened = false;
  const Lifetime listening;
  UIManager::ScreenOpened().Subscribe(listening, [&](const auto& key) { opened |= key == UIManager::StartingScreen; });
  const std::function<bool()> isOpen = [&] { return opened; };
  const bool arrived = co_await WaitUntil(isOpen, kPatience);
  co_await NextFrame();
  *arrivedAt = WallClock();
  if (arrived && weighIdle) co_await WeighTheIdleHome(&Stage::Current());
  Stage::Current().Quit();
  co_return arrived;
}

TEST(Launch, ToTheHomeScreen) {
  const TestDatabase database;
  const ServerProcess server({"--database", database.Location(), "--sandbox"});
  const bool draws = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");

  const Seconds beforeQt = WallClock();
  const QtHost qt(draws ? QtHost::Drawing::On : QtHost::Drawing::Off);
  const Seconds qtStart = WallClock() - beforeQt;
  MakeReturningPlayer(server);

  // The last task opens the home scene, so nobody waits out the pause behind it.
  int pauses = -1;
  const Log::Listener tasks([&](Log::Level, std::string_view line) {
    if (line.starts_with("[BootLoader] loading task")) ++pauses;
  });

  const Seconds launched = WallClock() - qtStart;
  Runtime runtime(RunSettings::FromSystem());
  TestDevice::Install();
  Connect(server);
  Stage stage(Stage::kDesignSize / 3);
  App app;
  Seconds arrivedAt{};
  const Task<bool> arrival = RunUntilHome(draws, &arrivedAt);
  stage.Run();
  const Seconds taken = arrivedAt - launched;

  ASSERT_TRUE(arrival.Result()) << "The home screen never opened.";
  const Seconds fixedWaits = kSplash + pauses * kPauseAfterTask;
  fmt::print("Launch to home ({0}): {1:.2f} s, of which {2:.2f} s are fixed waits and {3:.2f} s work\n",
             draws ? "drawn" : "not drawn", taken.count(), fixedWaits.count(), (taken - fixedWaits).count());
}

}  // namespace
}  // namespace marma::testing
