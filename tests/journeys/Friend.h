#pragma once

#include <QProcess>

#include "tests/journeys/friend/Line.h"
#include "tests/support/scene/Player.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {

/// A second whole game, in a process of its own, whose player joins a private match (friend/FriendsGame.cpp). Its
/// frames keep step with this game's, and its requests are served in them, so a slow machine makes neither late.
class Friend {
 public:
  static constexpr auto kName = "أبو_كريم";

  /// From the home screen, opens a private match and gives its code to the player of that account.
  Friend(Player& player, TestServer& server, const TestPlayer& account);
  ~Friend();

  /// Waits until the friend reports that.
  template <class T = std::string>
  T Tells(const std::string& what) {
    _player.WaitUntil([&] { return _reports.contains(what); }, "the friend's " + what);
    return _reports[what].As<T>();
  }

 private:
  Task<> KeepInStep();
  Task<> Serve(Line line);
  Line Read();
  void Write(const Line& line);

  Player& _player;
  std::unique_ptr<HttpTransport> _server;
  TemporaryFolder _profile;
  QProcess _game;
  std::map<std::string, Json> _reports;
  Lifetime _lifetime;
};

}  // namespace marma::testing
