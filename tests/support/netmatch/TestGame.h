#pragma once

#include "netmatch/ServerMatchManager.h"
#include "netmatch/matchmaking/Matchmaking.h"
#include "tests/support/net/ScriptedView.h"
#include "tests/support/scene/Player.h"

namespace marma::testing {

class ScriptedMatchView : public Node, public ScriptedView {
  Q_OBJECT
  QML_ELEMENT
};

/// The game cut down to its home scene's matchmaking and a match scene with a scripted view. It needs a stage, and
/// services that are installed.
class TestGame {
 public:
  /// Signs a new player in, gives them a starter deck, and opens the home scene.
  TestGame(Player& player, const std::string& name);

  static Matchmaking& Home();
  /// Null outside the match scene.
  static ScriptedMatchView* View();
  static bool HasResult() { return View() && View()->result; }

  void Search(int seconds);
  /// As the player would, through the warning.
  void Concede();

  template <class T>
  T Finish(Task<T> task) {
    _player.WaitUntil([&] { return task.IsDone(); }, "a task");
    return task.Result();
  }

 private:
  Player& _player;
};

}  // namespace marma::testing
