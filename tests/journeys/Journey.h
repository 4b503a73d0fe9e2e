#pragma once

#include "app/App.h"
#include "foundation/SoundClip.h"
#include "tests/support/TestDevice.h"
#include "tests/support/scene/SceneTest.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {

/// The whole game and its server, with a player in front of it. The game is launched on an empty profile and boots with
/// the first frame, so a test can arrange the device and the server before it lets the player do anything.
class Journey : public Test {
 protected:
  static constexpr auto kPlayerName = "صقر_النيل";

  explicit Journey(const std::function<void(server::Options&)>& adjust = {});

  /// An account on the server that has been through the first-run screens.
  TestPlayer Register(const std::string& name);
  /// Makes this a player who has been through the first-run screens and the tutorial, without playing them. Call it
  /// before any frame.
  void SkipFirstRun();
  /// Waits until the home screen is open and takes touches, closing the panels that open by themselves.
  void WaitForHome();
  void StartAtHome() {
    SkipFirstRun();
    WaitForHome();
  }
  /// On the server, and then lets the game hear of it.
  void SpendAllTickets();
  /// Quits the game and, that much later, launches it again on the same profile.
  void Relaunch(std::chrono::milliseconds later = 0ms);

  /// The first T of this name, active or not. Throws if there is none.
  template <class T = Node>
  T& Get(std::string_view name = {}) {
    return ExtensionMethods::FindDeepChild<T>(_game->stage.Root(), name, true);
  }
  TestDevice& Phone() { return _game->device; }
  const std::string& PlayerId() const { return _game->services.authentication.PlayerId(); }

  /// Unless this is set, `SkipFirstRun` puts off the daily reward and the day's first look at the objectives for good.
  bool wantsDuePanels = false;

  TestServer server;
  Player player;
  /// What has been heard and what analytics has recorded, over all launches.
  std::vector<SoundClip> sounds;
  std::vector<std::pair<std::string, AnalyticsParameters>> events;

 private:
  struct Game {
    Game(const RunSettings& settings, TestServer& server) : runtime(settings), services(server.InstallServices()) {}

    Runtime runtime;
    TestDevice& device = TestDevice::Install();
    Services& services;
    Stage stage{PrepareWindow()};
    App app;
  };

  void Launch(const RunSettings& settings);

  std::optional<Game> _game;
};

/// The journeys whose pictures `./play --tour` shows. A picture's name starts with its place in the tour: "00-splash".
class Tour : public Journey {};

}  // namespace marma::testing
