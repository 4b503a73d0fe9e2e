#include "server/store/CloudValues.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using server::Transaction;

TEST(SignIn, TokensAreStoredOnlyAsHashes) {
  TestServer server;
  const auto player = server.NewPlayer();
  const auto stored = server.Transact([](Transaction& db) {
    return db.All<std::string>("SELECT token_hash FROM sessions UNION ALL SELECT token_hash FROM access_tokens");
  });
  ASSERT_THAT(stored, SizeIs(2));
  EXPECT_THAT(stored, Each(Not(AnyOf(player.accessToken, player.sessionToken))));
  for (const std::string& hash : stored) {
    EXPECT_EQ(player.Send("POST", "/v1/auth/anonymous", Json::Object({{"sessionToken", hash}})).status, 401);
  }
}

TEST(SignIn, ANameGetsDigitsThatThePlayerKeeps) {
  TestServer server;
  const auto player = server.NewPlayer();
  const auto rename = [&](std::string name) {
    return player.Send("PUT", "/v1/auth/name", Json::Object({{"name", name}}));
  };

  const std::string first = rename("Salah_10").body["name"].AsString();
  EXPECT_THAT(first, MatchesRegex("Salah_10#[0-9]{4}"));
  for (const std::string& bad : {std::string(), std::string("two words"), std::string("a#1"), std::string(51, 'x')}) {
    EXPECT_EQ(rename(bad).status, 400) << bad;
  }
  EXPECT_EQ(rename("أبو_تريكة").body["name"].AsString(), "أبو_تريكة" + first.substr(first.find('#')));
}

TEST(CloudStorage, AClientWritesOnlyItsProfileAndReadsOnlyItsOwnValuesInKeyOrder) {
  TestServer server;
  const auto player = server.NewPlayer();
  server.Transact([&](Transaction& db) {
    for (const char* key : {"Deck_1", "Deck_0"}) server::cloud_values::Put(db, player.id, key, key);
  });

  EXPECT_EQ(player.Send("PUT", "/v1/storage/Deck_0", "mine").status, 403);
  EXPECT_EQ(player.Send("PUT", "/v1/storage/PlayerData", std::string(20'000, 'x')).status, 413);
  player.Ok("PUT", "/v1/storage/PlayerData", 1);
  player.Ok("PUT", "/v1/storage/PlayerData", 2);

  const std::string read = "/v1/storage?keys=PlayerData,Deck_1,Ball,Deck_0";
  EXPECT_EQ(player.Ok("GET", read)["items"].Dump(), R"({"Deck_0":"Deck_0","Deck_1":"Deck_1","PlayerData":2})");
  EXPECT_EQ(server.NewPlayer().Ok("GET", read)["items"], Json::Object());
}

}  // namespace
}  // namespace marma::testing
