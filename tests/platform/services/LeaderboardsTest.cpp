/*
 * Adds scores straight to the server's boards and reads them back through the client, to check
 * ranks, buckets and archived seasons. Points add up per player, ranks start at zero, and the time
 * of a score settles ties. The server's clock moves only when a test advances it, so the moment of
 * a reset can be hit to the second.
 */
#include "server/leaderboards/Leaderboards.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

class LeaderboardsTest : public RuntimeTest {
 protected:
  // Returns the rank the player holds right after the points are added. The clock moves on a
  // second first, so no two scores made here share a time and ties have a definite order.
  int Score(const char* board, const std::string& playerId, int points) {
    server.Advance(1s);
    return server.Transact([&](server::Transaction& db) {
      return server.Backend()
          .Boards()
          .Add(db, board, playerId, points, Json::Object({{"AvatarId", "x"}}), server.Now())
          .rank;
    });
  }

  TestServer server;
  Services& services = server.InstallSignedInServices();
  LeaderboardsClient& boards = services.leaderboards;
  std::string me = services.authentication.PlayerId();
};

TEST_F(LeaderboardsTest, RanksFromZeroAndOfEqualScoresTheEarlierFirst) {
  const std::string name = Await(services.authentication.UpdatePlayerName("Zizo"));
  const std::string rival = server.NewPlayer().id;
  // A player without a score gets an error, as does an unknown board.
  EXPECT_THROW(Await(boards.GetPlayerScore("wins_global")), LeaderboardError);
  EXPECT_THROW(Await(boards.GetScores("no_such_global", 10)), LeaderboardError);

  EXPECT_EQ(Score("wins_global", me, 1), 0);
  EXPECT_EQ(Score("wins_global", rival, 3), 0);
  // 1 + 2 makes 3, level with the rival, who got there earlier and stays ahead. The rival's next
  // score of 0 points does not renew that time, so the rival keeps rank 0.
  EXPECT_EQ(Score("wins_global", me, 2), 1);
  EXPECT_EQ(Score("wins_global", rival, 0), 0);
  EXPECT_EQ(Score("wins_global", server.NewPlayer().id, 1), 2);

  EXPECT_THAT(Await(boards.GetScores("wins_global", 2, /*includeMetadata=*/true)),
              ElementsAre(FieldsAre(rival, "", 0, 3, _), FieldsAre(me, name, 1, 3, R"({"AvatarId":"x"})")));
  // The metadata is absent here because it was not asked for.
  EXPECT_THAT(Await(boards.GetPlayerScore("wins_global")), FieldsAre(me, name, 1, 3, std::nullopt));
}

// A server counts each score's players in the rows it chooses, and a database kept from a version that chose others
// still ranks everyone rightly: a rank sums every row.
TEST_F(LeaderboardsTest, RanksHoldWhereEarlierCountsLieInOtherRows) {
  const std::string rival = server.NewPlayer().id;
  const std::string third = server.NewPlayer().id;
  Score("wins_global", rival, 2);
  Score("wins_global", me, 1);
  Score("wins_global", third, 1);
  // Out of the way first: PostgreSQL checks the key row by row.
  server.Transact([](server::Transaction& db) {
    db.Execute("UPDATE score_tallies SET shard = shard + 16");
    // A shard s stands at s + 16 by now and ends at (s + 5) % 16: 0 goes to 5, and 15 to 4.
    db.Execute("UPDATE score_tallies SET shard = (shard - 11) % 16");
  });

  EXPECT_EQ(Score("wins_global", me, 2), 0);
  // 1 + 1 equals the rival's 2 but comes later, hence rank 2 behind totals of 3 and 2.
  EXPECT_EQ(Score("wins_global", third, 1), 2);
  EXPECT_EQ(Score("wins_global", server.NewPlayer().id, 1), 3);
}

TEST_F(LeaderboardsTest, ABucketIsItsOwnLeague) {
  for (int i = 0; i < 31; ++i) Score("wins_bucket", server.NewPlayer().id, 100);
  // Before a first score the caller is in no bucket, and the list is empty instead of an error.
  // Afterwards the caller shares a bucket with just one of the 31 others, so a single point gives
  // rank 1.
  EXPECT_THAT(Await(boards.GetScores("wins_bucket", 100)), IsEmpty());
  EXPECT_EQ(Score("wins_bucket", me, 1), 1);
  EXPECT_THAT(Await(boards.GetScores("wins_bucket", 100)), SizeIs(2));
}

TEST_F(LeaderboardsTest, ASeasonIsArchivedOnTheStrokeOfItsReset) {
  Score("wins_global", me, 5);
  const UtcTime reset = Await(boards.GetVersions("wins_global")).nextReset;
  // One second short of the reset nothing is archived yet; the next second empties the board.
  server.Advance(reset - server.Now() - 1s);
  EXPECT_THAT(Await(boards.GetVersions("wins_global")).results, IsEmpty());

  server.Advance(1s);
  EXPECT_THAT(Await(boards.GetScores("wins_global", 10)), IsEmpty());
  Score("wins_global", me, 2);
  server.Advance(std::chrono::days(21));

  const auto versions = Await(boards.GetVersions("wins_global"));
  EXPECT_EQ(versions.nextReset, reset + std::chrono::days(28));
  // The newest season comes first. It holds 2 points and not 7, because totals start afresh after
  // a reset.
  ASSERT_THAT(versions.results, SizeIs(2));
  EXPECT_EQ(versions.results[1].end, reset);
  EXPECT_EQ(Await(boards.GetVersionPlayerScore("wins_global", versions.results[0].id)).score, 2);
  EXPECT_EQ(Await(boards.GetVersionPlayerScore("wins_global", versions.results[1].id)).score, 5);
}

}  // namespace
}  // namespace marma::testing
