// The second game process of the networked tests: netmatch_device SERVER PROFILE SCRIPT. It reports on standard output.
#include <csignal>
#include <iostream>

#include "platform/core/Log.h"
#include "platform/scene/QtHost.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "platform/services/qt/QtHttpTransport.h"
#include "tests/netmatch/device/Script.h"
#include "tests/support/netmatch/TestGame.h"

using namespace marma;
using namespace marma::testing;

namespace {

// endl flushes, which matters twice: the test waits for whole lines from a pipe, and a process
// ended by SIGKILL would take unflushed text with it. The test splits at spaces, so what must be a
// single word.
void Report(std::string_view what, std::string_view value) {
  std::cout << what << ' ' << value << std::endl;
}

void Play(const Script& script) {
  Player player;
  player.pace = kLobbyPace;
  player.patience = 1h;
  TestGame game(player, "Mona");
  Report("player", Services::Get().authentication.PlayerId());

  // Listens before any lobby is sought, so that no line is missed. The reports come first, so a
  // line that is also the deadly one is still reported. An empty dieAt has to be excluded, as it
  // would be found in every line.
  const Log::Listener fate([&](Log::Level, std::string_view line) {
    if (line.starts_with("[LobbyManager] Create Lobby Ended.")) Report("lobby", "created");
    if (line.starts_with("[ServerMatchManager] disconnect")) Report("disconnected", "yes");
    if (!script.dieAt.empty() && line.find(script.dieAt) != line.npos) std::raise(SIGKILL);
  });
  // Puts the loading of a scene into the log, where dieAt can name it.
  Scenes::Loaded().Subscribe(AppLifetime(), [](const SceneInfo&) { Log::Info("[Test] scene loaded"); });
  if (script.road == Road::Search) game.Search(kLongSearch);
  if (script.road == Road::Create) Report("code", game.Finish(game.Home().CreateCustomMatch(kDefaultMatchKey, 0)));
  if (script.road == Road::Join) game.Finish(game.Home().JoinCustomMatch(script.code, 0));

  player.WaitUntil([&] { return game.View() && game.View()->round > 0; }, "the match");
  player.pace = kMatchPace;
  game.View()->answer = {1, 0.2f};
  if (script.concedes) {
    // The concession falls in the second turn, so that there is a match under way to concede.
    player.WaitUntil([&] { return game.View()->round == 2; }, "the second turn");
    game.View()->answer.resultTime = 1e4f;
    game.Concede();
  }
  player.WaitUntil(&TestGame::HasResult, "the result");
  Report("result", ToJson(game.View()->lines.back().scores));
  // On the result screen, until the test ends this process.
  player.Wait(1h);
}

}  // namespace

int main(int argc, char** argv) {
  // The program's name counts too, so three arguments make four.
  if (argc != 4) return 2;
  Log::SetLevel(Log::Level::Off);
  const QtHost qt(QtHost::Drawing::Off);
  Runtime runtime({.seed = 2});
  Stage stage(Stage::kDesignSize / 2);
  // Has to come before Play, which asks the installed services for the player's id.
  Services::Install(std::make_unique<Services>(std::make_unique<QtHttpTransport>(), argv[1], argv[2]));
  Play(FromJson<Script>(argv[3]));
}
