#pragma once

#include "platform/scene/Scenes.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupUIController.h"
#include "tests/support/TestDevice.h"
#include "tests/support/netmatch/TestGame.h"
#include "tests/support/scene/SceneTest.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {

/// Apart, so that the server outlives the game.
struct WithServer {
  TestServer server;
};

/// A player at home, and the real server.
class MatchTest : protected WithServer, public SceneTest {
 protected:
  explicit MatchTest(const std::function<void(server::Options&)>& adjust = {}) : WithServer{TestServer(adjust)} {
    player.patience = 600s;
  }

  static ScriptedMatchView& View() { return *TestGame::View(); }

  bool Shows(ePopupDetail kind) {
    const std::string words = PopupManager::Instance().GetNewPopupRequest(kind)->Message(0).message;
    return std::ranges::any_of(PopupManager::Instance().FindAll<PopupUIController>(), [&](const auto* popup) {
      return popup->Request() && popup->Request()->Message(0).message == words;
    });
  }

  void AwaitRound(int round) {
    player.WaitUntil([&] { return TestGame::View() && View().round >= round; }, "the match");
  }

  PerPlayer<int> AwaitResult() {
    player.WaitUntil(&TestGame::HasResult, "the result");
    return View().lines.back().scores;
  }

  /// Waits for that popup, and takes its way home.
  void GoHomeBy(ePopupDetail kind) {
    player.WaitUntil([&] { return Shows(kind); }, fmt::format("the popup {0}", kind));
    EXPECT_FALSE(TestGame::HasResult());
    player.Tap("PopupButton0");
    player.Wait(1s);
    EXPECT_EQ(Scenes::Active().name, "MatchmakingHome");
    EXPECT_FALSE(NetworkManager::Get().IsListening());
  }

  /// How often that player has been charged a ticket for a match, and paid coins for one.
  std::pair<int, int> ChargedAndPaid(const std::string& playerId) {
    return server.Transact([&](server::Transaction& db) {
      const auto count = [&](const char* currency) {
        return *db.One<int>("SELECT COUNT(*) FROM ledger WHERE player_id = ? AND currency_id = ? AND reason LIKE ?",
                            playerId, currency, "match %");
      };
      return std::pair(count("TICKET"), count("COIN"));
    });
  }

  TestDevice& device = TestDevice::Install();
  Services& services = server.InstallServices();
  TestGame game{player, "Ali"};
  std::string me = services.authentication.PlayerId();
};

}  // namespace marma::testing
