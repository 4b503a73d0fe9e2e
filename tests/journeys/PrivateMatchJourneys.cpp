#include "tests/journeys/Journey.h"

namespace marma::testing {
namespace {

TEST_F(Tour, InvitingAFriend) {
  StartAtHome();
  player.Tap("FriendButton");
  player.Wait(1s);
  player.Snap("80-with-a-friend");

  player.Tap("CustomCreateButton");
  player.Wait(1s);
  player.Snap("81-host");
  player.Tap("CreateButton");
  player.Tap("Copy_Button");
  player.Wait(500ms);
  player.Snap("82-host-waiting");
  EXPECT_EQ(player.TextOf("CodeText"), Phone().clipboard);

  player.Tap("BackButton");
  player.Tap("CustomJoinButton");
  player.Tap("CodeInput");
  player.Type(Phone().clipboard);
  player.Tap("JoinButton");
  player.WaitUntil([&] { return player.Reads("الكود ده مش شغال"); }, "the code of the closed lobby to be refused");
  player.Wait(500ms);
  player.Snap("83-join");

  player.Tap("BackButton");
  player.Tap("HomeButton");
  WaitForHome();
}

}  // namespace
}  // namespace marma::testing
