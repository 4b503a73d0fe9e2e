#include "netmatch/matchmaking/LobbyManager.h"
#include "platform/device/Preferences.h"
#include "shell/navigation/UIManager.h"
#include "tests/netmatch/MatchTest.h"

namespace marma::testing {
namespace {

class PrivateScreens : public MatchTest {
 protected:
  PrivateScreens() {
    player.patience = 30s;
    UIManager::Instance()->NavigateTo("CustomMatch");
  }
};

TEST_F(PrivateScreens, TheHostGetsACodeToPassOnAndGivesUpByLeaving) {
  player.Tap("CustomCreateButton");
  player.Tap("CreateButton");
  player.Tap("Copy_Button");
  player.Tap("Share_Button");
  const std::string code = LobbyManager::Instance().Lobby()->lobbyCode;
  EXPECT_TRUE(player.Reads(code));
  EXPECT_EQ(device.clipboard, code);
  EXPECT_THAT(device.shared, SizeIs(1));

  player.Tap("BackButton");
  player.Tap("CustomCreateButton");
  player.WaitFor("CreateButton");
  EXPECT_FALSE(NetworkManager::Get().IsListening());
  EXPECT_FALSE(player.Reads(code) || player.Sees("Copy_Button"));
  const Json join = Json::Object({{"lobbyCode", code}});
  EXPECT_EQ(server.NewPlayer().Send("POST", "/v1/lobbies/join-by-code", join).Code(), 16010);
}

TEST_F(PrivateScreens, ABlankCodeDoesNothingAndAWrongOneSaysSo) {
  player.Tap("CustomJoinButton");
  player.Tap("CodeInput");
  player.Type("  ");
  player.Tap("JoinButton");
  EXPECT_EQ(server.CountRequests("join-by-code"), 0);

  player.Tap("CodeInput");
  player.Type("NOPE");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    player.Tap("JoinButton");
    player.WaitUntil([&] { return player.Reads("الكود ده مش شغال"); }, "the refusal");
    EXPECT_EQ(server.CountRequests("join-by-code"), attempt);
  }
}

TEST_F(PrivateScreens, TooManyWrongCodesSayToWaitAWhile) {
  player.Tap("CustomJoinButton");
  player.Tap("CodeInput");
  player.Type("NOPE");
  // The server lets a few through, and after them says how long to wait; the screen says so, with no popup.
  int attempts = 0;
  while (!player.Reads("استنى") && attempts < 20) {
    player.Tap("JoinButton");
    ++attempts;
    player.WaitUntil([&] { return server.CountRequests("join-by-code") == attempts && !player.Sees("Waiting"); },
                     "the reply");
    EXPECT_TRUE(player.Reads("الكود ده مش شغال") || player.Reads("استنى"));
  }
  EXPECT_EQ(attempts, 11);
  EXPECT_FALSE(Shows(ePopupDetail::TryAgainLater));
}

TEST_F(PrivateScreens, WithoutACompleteDeckThePickerOpens) {
  Preferences::SetInt("DeckIndexCustom", 9);
  player.Tap("CustomCreateButton");
  player.Tap("CreateButton");
  player.WaitFor("DeckSelectionPanel");
  EXPECT_EQ(server.CountRequests("relay"), 0);
}

TEST_F(PrivateScreens, ABusyServiceAsksToTryAgainLater) {
  ExpectError("Rate Limited");
  server.FailNext("relay/allocations", TestServer::Fault::RateLimited);
  player.Tap("CustomCreateButton");
  player.Tap("CreateButton");
  player.WaitUntil([&] { return Shows(ePopupDetail::TryAgainLater); }, "the popup");
  player.Tap("PopupButton0");
  player.Tap("CreateButton");
  player.WaitFor("Copy_Button");
}

}  // namespace
}  // namespace marma::testing
