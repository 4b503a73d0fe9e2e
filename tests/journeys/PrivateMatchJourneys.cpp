#include "tests/journeys/Friend.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/friend/Moves.h"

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

TEST_F(Journey, TwoFriendsPlayEachOtherExchangeEmotesAndReadMirroredResults) {
  StartAtHome();
  Friend guest(player, server, Register(Friend::kName));
  guest.Tells("avatar");

  const Picture greeting = SendEmote(player, "Emote1");
  const Picture answer = WatchTheOpponentsEmote(player);
  EXPECT_EQ(guest.Tells("emote seen"), greeting);
  EXPECT_EQ(guest.Tells("emote sent"), answer);
  EXPECT_NE(greeting, answer);

  const PickWatch picks;
  const CountdownWatch countdowns;
  const ResultSheet mine = PlayToTheResult(player, /*knowledge=*/1, kHostPasses, kThinking);
  const auto theirs = guest.Tells<ResultSheet>("result");
  SCOPED_TRACE(ToJson(mine) + " against " + ToJson(theirs));
  EXPECT_THAT(std::pair(mine.outcome, theirs.outcome),
              AnyOf(Pair("Win", "Lose"), Pair("Lose", "Win"), Pair("Draw", "Draw")));
  EXPECT_EQ(mine.outcome == "Win", mine.own.total > mine.opponent.total);
  EXPECT_TRUE(mine.own == theirs.opponent && mine.opponent == theirs.own);
  EXPECT_THAT(mine.own, FieldsAre(kPlayerName, _, SizeIs(7)));
  EXPECT_THAT(theirs.own, FieldsAre(Friend::kName, _, SizeIs(7)));

  // Each side's picks keep nearly all their time for when they can be seen.
  EXPECT_GT(picks.Picks(), 0);
  EXPECT_GT(guest.Tells<int>("picks"), 0);
  EXPECT_GE(picks.LeastLeft(), 13s);
  EXPECT_GE(guest.Tells<double>("least left of a pick"), 13);

  // A turn ended without a card shows on the other screen as soon as a played card does, while the other player
  // still thinks: there that player's countdown stops within a second of when it stopped on the player's own.
  const auto friendsOwn = guest.Tells<std::vector<double>>("own countdowns");
  const auto friendsView = guest.Tells<std::vector<double>>("opponent's countdowns");
  SCOPED_TRACE(fmt::format("host {0} as the friend saw it {1}; friend {2} as the host saw it {3}",
                           fmt::join(countdowns.Own(), " "), fmt::join(friendsView, " "), fmt::join(friendsOwn, " "),
                           fmt::join(countdowns.Opponents(), " ")));
  for (const int turn : kHostPasses) {
    EXPECT_GT(countdowns.Own()[turn], 0) << turn;
    EXPECT_NEAR(friendsView[turn], countdowns.Own()[turn], 1) << turn;
  }
  for (const int turn : kFriendPasses) {
    EXPECT_GT(friendsOwn[turn], 0) << turn;
    EXPECT_NEAR(countdowns.Opponents()[turn], friendsOwn[turn], 1) << turn;
  }

  // One leaves while the other still reads the result, and that is no walkover.
  guest.Tells<bool>("home");
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("PopupButton0"));
  player.Tap("MatchResultScreen/ContinueButton");
  WaitForHome();
}

}  // namespace
}  // namespace marma::testing
