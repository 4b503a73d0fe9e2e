// How long a returning player waits from launching the game to its home screen: in real time, over HTTP, against a
// real server process. It draws if there is a display.
#include "app/App.h"
#include "foundation/CloudCodeManager.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/UserFolders.h"
#include "platform/scene/QtHost.h"
#include "platform/scene/Stage.h"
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

/// Lets the game run until the home screen has had its first frame; false if it never opens.
Task<bool> RunUntilHome() {
  bool opened = false;
  const Lifetime listening;
  UIManager::ScreenOpened().Subscribe(listening, [&](const auto& key) { opened |= key == UIManager::StartingScreen; });
  const std::function<bool()> isOpen = [&] { return opened; };
  const bool arrived = co_await WaitUntil(isOpen, kPatience);
  co_await NextFrame();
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
  const Task<bool> arrival = RunUntilHome();
  stage.Run();
  const Seconds taken = WallClock() - launched;

  ASSERT_TRUE(arrival.Result()) << "The home screen never opened.";
  const Seconds fixedWaits = kSplash + pauses * kPauseAfterTask;
  fmt::print("Launch to home ({0}): {1:.2f} s, of which {2:.2f} s are fixed waits and {3:.2f} s work\n",
             draws ? "drawn" : "not drawn", taken.count(), fixedWaits.count(), (taken - fixedWaits).count());
}

}  // namespace
}  // namespace marma::testing
