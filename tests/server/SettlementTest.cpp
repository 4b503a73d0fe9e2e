/*
 * Drives the economy module's calls as two players, with ali as host and mona as guest, and checks
 * what a finished match pays, charges and ranks. A match runs in a fixed order: a lobby is opened,
 * each player starts it, which charges the ticket, and a score sent to the end-match call settles
 * it. Results are an array with the host at index 0 and the guest at index 1. Money is checked as
 * the difference in a player's holdings around a block of calls, so blocks are nested where both
 * players are watched at once.
 */
#include "server/store/Allocations.h"
#include "tests/server/EconomyTest.h"

namespace marma::testing {
namespace {

constexpr auto kConsumeTicket = "Module_Economy/ConsumeTicket";
constexpr auto kEndMatch = "Module_Economy/EndMatch";
constexpr auto kMultiply = "Module_Economy/MultiplyEndMatchRewards";

/// The match's boards, in the order of their ids, as a settlement lists them.
constexpr std::array<std::string_view, 3> kBoardIds = {"goals_global", "wins_bucket", "wins_global"};

class SettlementTest : public EconomyTest {
 protected:
  // Both players have started when this returns, so both can earn. The result of either start is
  // not checked: a host without tickets still gets a lobby back, which one test below relies on.
  Lobby StartTogether(const std::string& type) {
    const Lobby lobby = OpenLobby(ali, type, &mona);
    StartMatch(ali, lobby);
    StartMatch(mona, lobby);
    return lobby;
  }

  /// Each place that a settlement reports for host and guest is the board's own once it is settled, and `places`.
  void ExpectPlaces(const Json& results, const std::array<std::array<int, kBoardIds.size()>, 2>& places) {
    // The same order as the results array, so one index serves both the reported places and the
    // player who asks the board.
    const std::array players{&ali, &mona};
    for (std::size_t player = 0; player < players.size(); ++player) {
      const auto reported = results.AsArray().at(player).As<EndMatchResult>().responsesList;
      // A failed assertion leaves only this helper, before the indexing below can run past the
      // end; the calling test goes on.
      ASSERT_THAT(reported, SizeIs(kBoardIds.size()));
      for (std::size_t board = 0; board < reported.size(); ++board) {
        const std::string path = "/v1/leaderboards/" + std::string(kBoardIds[board]) + "/scores/me";
        // The live rank is read now, after the settlement, so call this before another match moves
        // the boards. Ranks count from 0.
        EXPECT_EQ(reported[board][0].rank, players[player]->Ok("GET", path).As<LeaderboardEntry>().rank) << path;
        EXPECT_EQ(reported[board][0].rank, places[player][board]) << path;
      }
    }
  }
};

TEST_F(SettlementTest, AMatchCostsOneTicketWhicheverCallComesFirst) {
  for (const auto& [type, cost] : {std::pair{"Online", 1}, {"Bot", 1}, {"Tutorial", 0}, {"Custom", 0}}) {
    for (const bool startsFirst : {true, false}) {
      const Lobby lobby = OpenLobby(ali, type);
      // Read afresh for each lobby, because the paid types lower the balance as the loops go on.
      // Online and Bot in both orders take four tickets in all.
      const int before = HoldingsOf(ali)["TICKET"];
      if (startsFirst) StartMatch(ali, lobby);
      // With 5 tickets and an Online match this must answer 4 in both orders: either the start has
      // already charged, or this call does.
      EXPECT_EQ(Call(ali, kConsumeTicket)["currentTickets"], before - cost) << type;
      // The second start of the match when `startsFirst` holds. It must succeed all the same and
      // charge nothing more.
      EXPECT_THAT(StartMatch(ali, lobby), Succeeds());
      EXPECT_EQ(HoldingsOf(ali)["TICKET"], before - cost) << type;
    }
  }
}

// All the cases share one block, and the change must be empty at its end. Several replies are
// deliberately left unchecked, since only mona's holdings matter.
TEST_F(SettlementTest, NobodyIsChargedForAMatchThatIsNotTheirsOrIsOver) {
  const auto change = Change(mona, [&] {
    // Mona has not been put in a lobby at this point, so there is no match to charge her for.
    Call(mona, kConsumeTicket);
    EXPECT_THAT(StartMatch(mona, OpenLobby(ali, "Online")), FailsWith(eStatusCode::Error));
    EXPECT_EQ(Send(mona, kEndMatch, Score(0, 7)).status, 409);

    const Lobby settled = OpenLobby(ali, "Online", &mona);
    StartMatch(ali, settled);
    // Ali settles before mona has started. Her ticket call and her start then come too late to
    // cost her anything, and she is paid nothing either.
    Call(ali, kEndMatch, Score(0, 7));
    Call(mona, kConsumeTicket);
    StartMatch(mona, settled);

    const Lobby earlier = OpenLobby(ali, "Online", &mona);
    StartMatch(ali, earlier);
    // Opening a lobby of her own takes mona out of the earlier one, so starting that match
    // afterwards must not charge her.
    OpenLobby(mona, "Custom");
    StartMatch(mona, earlier);
  });
  EXPECT_THAT(change, IsEmpty());
}

TEST_F(SettlementTest, TheFirstSettlementPaysBothAndEveryRepeatGetsItsResults) {
  StartTogether("Online");
  Json results;
  // The outer block spans all three calls, so mona's 88 coins prove that neither repeat paid her
  // again.
  const auto guest = Change(mona, [&] {
    EXPECT_EQ(Change(ali, [&] { results = Call(ali, kEndMatch, Score(0, 7, 0)); }), (Holdings{{"COIN", 20}}));
    // A different score changes nothing: the results of the first settlement come back, to the
    // host and to the guest alike.
    EXPECT_EQ(Call(ali, kEndMatch, Score(9, 0)), results);
    EXPECT_EQ(Call(mona, kEndMatch, Score(0, 9, 1)), results);
  });
  EXPECT_EQ(guest, (Holdings{{"COIN", 88}}));

  const Json& won = results.AsArray().at(1);
  EXPECT_EQ(won["Rewards"], Json::Parse(R"({"Currency": [{"Id": "COIN", "Amount": 88}], "Inventory": []})"));
  EXPECT_EQ(won["ConcedeId"], 0);
  EXPECT_EQ(won["AdMultiplier"], 2);
  const auto boards = won.As<EndMatchResult>().responsesList;
  ASSERT_THAT(boards, SizeIs(3));
  // Boards follow the order of `kBoardIds`: index 0 holds the goals, here 7, and index 1 the wins
  // in the bucket.
  EXPECT_EQ(boards[0][0].score, 7);
  EXPECT_EQ(boards[1][0].rank, 0);
  EXPECT_EQ(boards[1][0].metadata["AvatarId"], "AVATAR_FULLAVATAR__DEFAULT1");

  // The loser's places count the winner's new scores.
  ExpectPlaces(results, {{{1, 1, 1}, {0, 0, 0}}});
}

// Places that differ from board to board, so that each is checked against its own board.
TEST_F(SettlementTest, EachPlaceASettlementReportsIsThatBoardsOwn) {
  // A rival who won earlier: ahead on the wins, behind the winner's goals.
  const TestPlayer rival = NewPlayer();
  Play(rival, 5, 0);
  // The rival and ali end with one win each. The second between them settles that tie in favour of
  // the earlier win.
  server.Advance(std::chrono::seconds(1));
  StartTogether("Online");
  // On goals ali's 6 beat the rival's 5 and mona's 1, giving places 0, 1 and 2. On wins the rival
  // comes first, so ali is at 1 and mona at 2.
  ExpectPlaces(Call(ali, kEndMatch, Score(6, 1)), {{{0, 1, 1}, {2, 2, 2}}});
}

TEST_F(SettlementTest, APlayerWhoNeverChoseAnAvatarIsRankedWearingTheDefault) {
  const TestPlayer newcomer = server.NewPlayer();
  // Made by the server directly, this player is handed the one ticket that the match costs.
  Give(newcomer, {{"TICKET", 1}});
  const auto boards = Play(newcomer, 1, 0).responsesList;
  ASSERT_THAT(boards, Not(IsEmpty()));
  EXPECT_EQ(boards[0][0].metadata["AvatarId"], FirstDefault(eItemType::AVATAR_FULLAVATAR));
}

TEST_F(SettlementTest, AGuestSettlesOnlyOnceTheHostHasLeft) {
  const Lobby lobby = StartTogether("Online");
  EXPECT_EQ(Send(mona, kEndMatch, Score(0, 7, 0)).status, 409);
  // With the lobby deleted the guest may settle, and is paid the same 88 coins as when the host
  // settles this score.
  ali.Ok("DELETE", "/v1/lobbies/" + lobby.id);
  EXPECT_EQ(Change(mona, [&] { Call(mona, kEndMatch, Score(0, 7, 0)); }), (Holdings{{"COIN", 88}}));

  // A host that crashes leaves its lobby standing, and only the relay knows.
  StartTogether("Online");
  server.Transact([&](server::Transaction& db) {
    server::allocations::Insert(db, {"game", "code", {"127.0.0.1", 1}, ali.id, "key"}, server.Now());
    server::allocations::BookGuest(db, "game", mona.id, "key");
    // The record now shows a running game with ali as host and mona seated, which keeps her from
    // settling.
    server::allocations::SetGuestSeated(db, "game", true);
  });
  EXPECT_EQ(Send(mona, kEndMatch, Score(0, 7, 0)).status, 409);
  // The lobby still stands here, so closing the allocation is the only thing that lets the guest
  // through.
  server.Transact([](server::Transaction& db) { server::allocations::Close(db, "game"); });
  EXPECT_EQ(Send(mona, kEndMatch, Score(0, 7, 0)).status, 200);

  // That the host left their last game says nothing about this one; that the host is in another lobby does.
  StartTogether("Online");
  EXPECT_EQ(Send(mona, kEndMatch, Score(0, 7, 0)).status, 409);
  OpenLobby(ali, "Bot");
  EXPECT_EQ(Send(mona, kEndMatch, Score(0, 7, 0)).status, 200);
}

TEST_F(SettlementTest, OnlyAPlayerWhoStartedAndPaidEarns) {
  // Mona never starts, so she earns nothing although the score has her winning 7 to 0.
  StartMatch(ali, OpenLobby(ali, "Online", &mona));
  EXPECT_THAT(Change(mona, [&] { Call(ali, kEndMatch, Score(0, 7)); }), IsEmpty());

  SpendAllTickets(ali);
  const Lobby lobby = StartTogether("Online");
  EXPECT_THAT(StartMatch(ali, lobby), FailsWith(eStatusCode::NotEnoughResources));
  // The ticket arrives after the failed start. Owning one is not the same as having paid, so ali
  // still earns nothing and keeps it.
  Give(ali, {{"TICKET", 1}});
  const auto host = Change(ali, [&] {
    EXPECT_EQ(Change(mona, [&] { Call(ali, kEndMatch, Score(2, 2)); }), (Holdings{{"COIN", 43}}));
    // Ali was paid nothing for this match, so there is no reward to multiply.
    EXPECT_EQ(Send(ali, kMultiply).status, 409);
  });
  EXPECT_THAT(host, IsEmpty());
}

TEST_F(SettlementTest, ALyingHostGainsLittle) {
  // The score fits a 32-bit integer, so it does reach the server as sent. It pays 100 coins,
  // against 72 for a 3 to 1 win.
  EXPECT_EQ(Change(ali, [&] { Play(ali, 2'000'000'000, -5); }), (Holdings{{"COIN", 100}, {"TICKET", -1}}));

  // Neither the lobby's type nor its configuration can be changed once the match has begun.
  const Lobby lobby = StartTogether("Custom");
  ali.Ok("PUT", "/v1/lobbies/" + lobby.id,
         LobbyUpdate{.data = {{"t", {"Online"}}, {"ConfigKey", {"World_Cup_Event"}}}});
  // One body has no score at all and the other has a score for one player instead of two.
  for (const char* malformed :
       {R"({"matchState": {}, "concedeId": -1})", R"({"matchState": {"CumulativeScore": [1]}, "concedeId": -1})"}) {
    EXPECT_EQ(Send(ali, kEndMatch, malformed).status, 400);
  }
  // Concede ids index the two players, so 2 is out of range. None of the refused calls may settle
  // the match, or the valid call below would not be the first.
  EXPECT_EQ(Send(ali, kEndMatch, Score(7, 0, 2)).status, 400);
  const Json objectives = ObjectivesOf(ali);
  // Still settled as a Custom match despite the update: both results are empty and the objectives
  // do not move.
  EXPECT_EQ(Call(ali, kEndMatch, Score(7, 0)), Json(std::array<EndMatchResult, 2>{}));
  EXPECT_EQ(Json(ObjectivesOf(ali)), objectives);
}

TEST_F(SettlementTest, ThreeTutorialsArePaidAndNoneIsRanked) {
  const auto change = Change(ali, [&] {
    // Tutorials cost no ticket, so coins are the only change: 3 of the 5 matches pay 64 each, 192
    // in all.
    for (int tutorial = 0; tutorial < 5; ++tutorial) EXPECT_THAT(Play(ali, 1, 0, "Tutorial").responsesList, IsEmpty());
  });
  EXPECT_EQ(change, (Holdings{{"COIN", 3 * 64}}));
}

TEST_F(SettlementTest, AnAdMultipliesTheNewestMatchOnce) {
  Play(ali, 3, 1);
  const auto change = Change(ali, [&] {
    const Json multiplied = Call(ali, kMultiply);
    // The reply gives the whole doubled reward, 2 × 72 = 144, while the holdings grow only by the
    // missing 72. The repeat returns the same reply and pays nothing.
    EXPECT_EQ(multiplied.As<EndMatchResult>().rewards.currency.at(0).amount, 144);
    EXPECT_EQ(multiplied["AdMultiplier"], 1);
    EXPECT_EQ(Call(ali, kMultiply), multiplied);
  });
  EXPECT_EQ(change, (Holdings{{"COIN", 72}}));

  // A newer match that has started but is not settled takes the place of the old one, so there is
  // nothing to multiply.
  StartMatch(ali, OpenLobby(ali, "Bot"));
  EXPECT_EQ(Send(ali, kMultiply).status, 409);
}

}  // namespace
}  // namespace marma::testing
