/*
 * Checks sign-in, player names and cloud storage by sending requests to a test server, and uses
 * direct transactions to read stored rows or to set up states that would be slow or awkward to
 * reach by requests. The name tests rest on one rule: a full name is the chosen text in composed
 * form, a '#' and four digits, and no two players may share it, even when they talk to different
 * servers. The digits stay with the player through a rename unless a namesake already has them, so
 * the order of the renames matters.
 */
#include <set>
#include <thread>

#include "server/store/CloudValues.h"
#include "server/store/Players.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

using server::Transaction;

TEST(SignIn, TokensAreStoredOnlyAsHashes) {
  TestServer server;
  const auto player = server.NewPlayer();
  const auto stored = server.Transact([](Transaction& db) {
    // UNION ALL keeps equal rows apart, so the size checked below is a count of rows.
    return db.All<std::string>("SELECT token_hash FROM sessions UNION ALL SELECT token_hash FROM access_tokens");
  });
  ASSERT_THAT(stored, SizeIs(2));
  EXPECT_THAT(stored, Each(Not(AnyOf(player.accessToken, player.sessionToken))));
  for (const std::string& hash : stored) {
    // A stored hash sent as if it were the token must be refused, or reading the table would be
    // enough to sign in.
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
  // A '#' of the player's own would blur where the name ends and the digits begin.
  for (const std::string& bad : {std::string(), std::string("two words"), std::string("a#1"), std::string(51, 'x')}) {
    EXPECT_EQ(rename(bad).status, 400) << bad;
  }
  // The refused names in between must not have cost the player the digits from the first rename.
  EXPECT_EQ(rename("أبو_تريكة").body["name"].AsString(), "أبو_تريكة" + first.substr(first.find('#')));
}

TEST(SignIn, ANameShowsWhatItIsAndNothingLikeTheDigits) {
  TestServer server;
  const auto player = server.NewPlayer();
  const auto status = [&](const std::string& name) {
    return player.Send("PUT", "/v1/auth/name", Json::Object({{"name", name}})).status;
  };
  std::string marks;
  for (int i = 0; i < 50; ++i) marks += "\u064e";
  // Puts the given number of marks on one letter, alternating two kinds. Four are accepted and
  // five refused below, which pins the limit from both sides.
  const auto letterWith = [](int marks) {
    std::string name = "\u0628";
    for (int i = 0; i < marks; ++i) name += i % 2 ? "\u0651" : "\u064e";
    return name;
  };
  // Each of these would show as blank, as something other than its text, or as another name. The
  // four signs before 1234 resemble '#', so the name would seem to carry digits already.
  const std::string invisible[] = {
      "Salah\u00a010",  // no-break space
      "صلاح\u3000",     // ideographic space
      "Salah\u2028",    // line separator
      "Sa\u0085lah",    // a control of the upper half
      "\u202eharaS",    // right-to-left override
      "Sal\u200bah",    // zero width space
      "Sal\u2060ah",    // word joiner
      "Salah\ufe00",    // a variation selector on a letter
      "\u3164\u3164",   // Hangul fillers
      "\u2800",         // blank braille
      "Salah\uff031234", "Salah\u266f1234", "Salah\u2a681234", "Salah\u256c1234", marks, letterWith(5), letterWith(49),
      "Salah\uffff",      // noncharacters
      "Salah\U0010ffff",  //
      "Sa\ufdd0lah",      //
  };
  for (const std::string& bad : invisible) EXPECT_EQ(status(bad), 400) << bad;

  // What is allowed depends on what stands before it: the variation selector refused after a
  // letter is accepted after the heart. Digits alone are fine, as no sign precedes them.
  const std::string shown[] = {
      "مُحَمَّد_صَلَاح",
      "Salah_10",
      "1234",
      "⚽صلاح",
      "\u2764\ufe0f",                          // a heart in the style of an emoji
      "\U0001f469\U0001f3fd\u200d\U0001f4bb",  // joined into one
      "🇪🇬",
      "\U0001f3f4\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f",  // Scotland's flag
      letterWith(4),
      "Nguye\u0302\u0303n",  // with its marks apart, which compose into one letter
  };
  for (const std::string& good : shown) EXPECT_EQ(status(good), 200) << good;
}

TEST(SignIn, EachNameWithItsDigitsBelongsToOnePlayer) {
  TestServer server;
  const auto rename = [](const TestPlayer& player, const std::string& name) {
    return player.Send("PUT", "/v1/auth/name", Json::Object({{"name", name}}));
  };

  // A burst of namesakes on two servers, a few of whom would draw the same digits at random.
  constexpr int kPlayers = 400, kThreads = 8;
  std::vector<TestPlayer> ahmads;
  // Even indexes talk to the twin server and odd ones to the first, 200 players each.
  for (int i = 0; i < kPlayers; ++i)
    ahmads.push_back(i % 2 ? server.NewPlayer() : server.NewPlayer().At(server.Twin()));
  std::vector<std::string> names(kPlayers);
  {
    // Each thread writes only its own elements of names, t, t + 8, t + 16 and so on, so no lock is
    // needed. The threads join at the end of this block, before names is read.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int i = t; i < kPlayers; i += kThreads) names[i] = rename(ahmads[i], "Ahmad").body["name"].AsString();
      });
    }
  }
  EXPECT_THAT(names, Each(MatchesRegex("Ahmad#[0-9]{4}")));
  // 400 names make 79,800 pairs over at most 10,000 numbers, so unchecked random draws would clash
  // about eight times.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());

  // One name in two forms is one name, stored composed; a player keeps their digits but where a namesake has them.
  const auto rene = server.NewPlayer(), other = server.NewPlayer();
  const std::string composed = rename(rene, "Rene\u0301").body["name"].AsString();
  EXPECT_THAT(composed, StartsWith("Ren\u00e9#"));
  EXPECT_EQ(rename(rene, "Ren\u00e9").body["name"].AsString(), composed);
  const std::string digits = composed.substr(composed.find('#'));
  server.Transact([&](Transaction& db) {
    // Gives the other player "Omar" with Rene's own digits, so that the rename below can't keep
    // them and has to draw new ones.
    server::players::SetName(db, other.id, {"Omar", std::stoi(digits.substr(1))});
  });
  EXPECT_THAT(rename(rene, "Omar").body["name"].AsString(), AllOf(StartsWith("Omar#"), Not(EndsWith(digits))));
  // Rene's move to "Omar" has freed the old name, so the other player may take it with the same
  // digits. This has to come after that rename.
  EXPECT_THAT(rename(other, "Rene\u0301").body["name"].AsString(), "Ren\u00e9" + digits);

  // A name that every digit is taken with is refused as such, and the player keeps the name they had.
  server.Transact([](Transaction& db) {
    // Both ends are included, so that not one number is left for the rename that follows.
    for (int digits = server::players::PlayerName::kFirstDigits; digits <= server::players::PlayerName::kLastDigits;
         ++digits) {
      db.Later("INSERT INTO players (id, name, namesake, digits, created_at) VALUES (?, ?, 'Mido', ?, 0)",
               "mido" + std::to_string(digits), "Mido#" + std::to_string(digits), digits);
    }
  });
  const Reply crowded = rename(rene, "Mido");
  EXPECT_EQ(crowded.status, 409);
  EXPECT_EQ(crowded.body["code"], 409) << "no code of its own, for the game to tell it from a name that breaks a rule";
  EXPECT_THAT(crowded.body["message"].AsString(), HasSubstr("no digits left"));
  EXPECT_THAT(rene.Ok("GET", "/v1/auth/player")["name"].AsString(), StartsWith("Omar#"));
}

TEST(CloudStorage, AClientWritesOnlyItsProfileAndReadsOnlyItsOwnValuesInKeyOrder) {
  TestServer server;
  const auto player = server.NewPlayer();
  server.Transact([&](Transaction& db) {
    // Stored in the reverse of key order, and each value is its own key, so the reply below shows
    // both the sorting and which value went where.
    for (const char* key : {"Deck_1", "Deck_0"}) server::cloud_values::Put(db, player.id, key, key);
  });

  EXPECT_EQ(player.Send("PUT", "/v1/storage/Deck_0", "mine").status, 403);
  EXPECT_EQ(player.Send("PUT", "/v1/storage/PlayerData", std::string(20'000, 'x')).status, 413);
  player.Ok("PUT", "/v1/storage/PlayerData", 1);
  // The second write replaces the first, so the read gives 2.
  player.Ok("PUT", "/v1/storage/PlayerData", 2);

  const std::string read = "/v1/storage?keys=PlayerData,Deck_1,Ball,Deck_0";
  // Compares the text, which shows the order of the members. Ball has no value and is left out
  // instead of being given as null.
  EXPECT_EQ(player.Ok("GET", read)["items"].Dump(), R"({"Deck_0":"Deck_0","Deck_1":"Deck_1","PlayerData":2})");
  EXPECT_EQ(server.NewPlayer().Ok("GET", read)["items"], Json::Object());
}

}  // namespace
}  // namespace marma::testing
