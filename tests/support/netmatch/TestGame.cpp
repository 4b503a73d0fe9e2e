/*
 * Brings a signed-in player to the home scene and drives matchmaking from there. The constructor
 * sets up scenes, match config and tutorials, then plays frames through Finish until Boot is done.
 * After that a test calls Search, watches View for the match scene, and may leave the match with
 * Concede.
 */
#include "tests/support/netmatch/TestGame.h"

#include "economy/EconomyManager.h"
#include "foundation/CloudCodeManager.h"
#include "matchview/tutorial/TutorialConfigList.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"

namespace marma::testing {
namespace {

Task<> Boot(std::string name) {
  // The order matters: signing in needs the initialized services, PlayerId needs the sign-in, and
  // the home scene is loaded last, when the account, bundle and equipped items are there.
  Services& services = Services::Get();
  co_await services.Initialize("development");
  co_await services.authentication.SignInAnonymously();
  co_await services.authentication.UpdatePlayerName(name);
  co_await CloudCodeManager::InitializeNewPlayer(services.authentication.PlayerId());
  co_await CloudCodeManager::ClaimStartedBundle("STARTER_TACTICAL", "AVATAR_FULLAVATAR__DEFAULT0");
  co_await EconomyManager::InventoryManagerInstance().GetEquipItems();
  co_await Scenes::Load("MatchmakingHome");
}

}  // namespace

TestGame::TestGame(Player& player, const std::string& name) : _player(player) {
  Scenes::Register({"BootScene", "MatchmakingHome", kMatchScene});
  // Must be in place before Search, which starts matchmaking under the same key.
  MasterManagerSO::MatchConfigs()[kDefaultMatchKey] =
      LoadJson<MatchConfig>(ContentPath("server/remote-config/Default_Match.json"));
  const auto& tutorials = MasterManagerSO::TutorialConfigList();
  tutorials.CompleteTutorial(tutorials.tutorialMatches - 1);
  // Boot is a coroutine that needs frames to advance, so Finish steps the player until it is done.
  Finish(Boot(name));
  player.Step();
}

Matchmaking& TestGame::Home() {
  // The at call throws if the current scene has no Matchmaking.
  return *Scenes::Root()->FindAll<Matchmaking>().at(0);
}

ScriptedMatchView* TestGame::View() {
  return FindNode<ScriptedMatchView>();
}

void TestGame::Search(int seconds) {
  // Set before the start, so that the search begins with this timeout.
  Home().setProperty("searchingTimeOut", seconds);
  Home().StartMatchMaking(kDefaultMatchKey, 0);
}

void TestGame::Concede() {
  FindNode<ServerMatchManager>()->ConcedeMatch();
  // Tap waits for the popup's button to appear and hold still, so no wait is needed between the
  // two calls.
  _player.Tap("PopupButton2");
}

}  // namespace marma::testing
