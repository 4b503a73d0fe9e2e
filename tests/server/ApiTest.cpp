/*
 * Checks the rules that hold across the server's routes: who may call them, what they do with
 * malformed or oversized input, how refusals and rates are counted, and that the written API lists
 * the same routes. Several tests walk the route table, so a new route is covered as soon as it is
 * registered, and may need an entry in the list of open routes or in the document. Requests mostly
 * go straight to Backend().Handle as a list of fields in fixed order: method, target, body,
 * authorization, encoding and caller's address. Server time is moved with Advance instead of
 * waiting.
 */
#include <regex>
#include <set>

#include "platform/core/Encoding.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "server/api/Content.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

namespace fs = std::filesystem;

// Puts the value in place of every {placeholder}. The value is a regex replacement text, in which
// a '$' would have a special meaning.
std::string Filled(const std::string& pattern, const std::string& value) {
  return std::regex_replace(pattern, std::regex(R"(\{\w+\})"), value);
}

TEST(Api, EveryRouteButTheOpenOnesNeedsALiveToken) {
  TestServer server;
  const auto player = server.NewPlayer();
  // A token the server has already met, as well as one it has not, expires.
  ASSERT_EQ(player.Send("GET", "/v1/economy/balances").status, 200);
  // Exactly the lifetime, so a token must already be refused at the moment its time is up.
  server.Advance(server::kAccessTokenLifetime);

  std::set<std::string> open;
  for (const auto& route : server.Backend().Routes().Routes()) {
    // No token, an expired one, and a session token, which must not pass for an access token.
    for (const std::string& token : {std::string(), player.accessToken, player.sessionToken}) {
      const auto response = server.Backend().Handle({route.method, Filled(route.pattern, "x"), "", "Bearer " + token});
      // One reply other than 401 is enough to count a route as open, whatever that reply is.
      if (response.status != 401) open.insert(route.pattern);
    }
  }
  EXPECT_THAT(open, UnorderedElementsAre("/healthz", "/question/filter", "/v1/auth/anonymous", "/v1/collector/batch",
                                         "/v1/auth/platforms/{provider}", "/v1/collector/source"));
}

TEST(Api, NoInputMakesARouteFail) {
  TestServer server;
  const auto player = server.NewPlayer();
  // Empty, cut short, of the wrong type, not UTF-8, and nested 5000 deep, which would exhaust the
  // stack of a parser that recurses without a limit.
  std::vector<std::string> bodies{"", "{", "null", "[]", "7", "\"text\"", "{}", "\xff\xfe", std::string(5000, '[')};
  // Each value is given to all the member names at once, as in {"name":-1,"sessionToken":-1,...}.
  // 1e400 overflows a double and 99999999999 a 32-bit integer.
  for (const char* value : {"null", "-1", "1e400", "99999999999", "\"\"", R"("a\u0000b")", "[[]]", R"({"a":{}})"}) {
    std::string body = "{";
    for (const char* name :
         {"name", "sessionToken", "lobbyId", "lobbyCode", "questionRequest", "events", "version", "data", "playerData",
          "tags", "s1", "maxPlayers", "amount", "currencyId", "packId", "matchState"}) {
      body += fmt::format("\"{0}\":{1},", name, value);
    }
    // Turns the comma after the last member into the closing brace.
    body.back() = '}';
    bodies.push_back(body);
  }
  for (const auto& route : server.Backend().Routes().Routes()) {
    // A zero byte, a broken percent escape, a quote that would end an SQL string, and a query with
    // a negative limit and empty keys.
    for (const char* step : {"x", "%00", "%ff%", "'--", "wins_bucket?limit=-1&keys=,,"}) {
      for (const std::string& body : bodies) {
        const server::Request request{route.method, Filled(route.pattern, step), body, "Bearer " + player.accessToken};
        const auto response = server.Backend().Handle(request);
        ASSERT_LT(response.status, 500) << request.target << " " << body;
        if (response.status != 200) {
          // Any reply but a 200 must be JSON with an integer code, so a bare text error would fail
          // here.
          ASSERT_TRUE(Json::Parse(response.body)["code"].IsInteger());
        }
      }
      // Without a placeholder the target is the same for each step, so one round is enough.
      if (route.pattern.find('{') == std::string::npos) break;
    }
  }
}

TEST(Api, LimitsTheSizeOfABodyPackedOrNot) {
  TestServer server;
  // Valid JSON padded with spaces to two bytes over the limit, so that only its size can be the
  // reason for a refusal.
  const std::string huge = "{}" + std::string(server::kMaxBodySize, ' ');
  EXPECT_EQ(server.Backend().Handle({"POST", "/question/filter", huge}).status, 413);
  // Packed, the spaces shrink to far below the limit, so the size has to be checked again while
  // unpacking.
  EXPECT_EQ(server.Backend().Handle({"POST", "/question/filter", Gzip(huge), "", "gzip"}).status, 400);
  EXPECT_EQ(server.Backend().Handle({"POST", "/question/filter", Gzip("{}"), "", "gzip"}).status, 200);
}

TEST(Api, LimitsEachPlayersRateAndSaysHowLongToWait) {
  TestServer server([](auto& options) { options.requestsPerSecond = 2; });
  const auto greedy = server.NewPlayer();
  const auto other = server.NewPlayer();
  // At two requests a second, twenty in a row still pass, and the next is the first to be refused.
  for (int i = 0; i < 20; ++i) greedy.Ok("GET", "/v1/auth/player");

  const Reply refused = greedy.Send("GET", "/v1/auth/player");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(other.Send("GET", "/v1/auth/player").status, 200);
  // Waits just as long as the refusal said, which must be enough for the next call to pass.
  server.Advance(std::chrono::seconds(refused.body["retryAfter"].As<int>()));
  EXPECT_EQ(greedy.Send("GET", "/v1/auth/player").status, 200);
}

TEST(Api, ARefusedTokenCountsAgainstTheCallersAddress) {
  TestServer server([](auto& options) { options.requestsPerSecond = 2; });
  const auto send = [&](const char* peer, const char* authorization) {
    return server.Backend().Handle({"GET", "/v1/auth/player", "", authorization, "", peer}).status;
  };
  std::multiset<int> forged;
  // Half of the calls carry a forged token and half none at all, and both kinds use up the same
  // allowance of twenty.
  for (int i = 0; i < 40; ++i) forged.insert(send("6.6.6.6", i % 2 ? "Bearer forged" : ""));
  EXPECT_EQ(forged.count(401), 20u);
  EXPECT_EQ(forged.count(429), 20u);
  // That address has spent its allowance, whether it signs in or tries another token; another has not.
  EXPECT_EQ(server.Backend().Handle({"POST", "/v1/auth/anonymous", "", "", "", "6.6.6.6"}).status, 429);
  EXPECT_EQ(send("6.6.6.7", "Bearer forged"), 401);
}

TEST(Api, TheAddressesOfOneIpv6NetworkShareAnAllowance) {
  TestServer server([](auto& options) { options.requestsPerSecond = 2; });
  const auto signIn = [&](const std::string& peer) {
    return server.Backend().Handle({"POST", "/v1/auth/anonymous", "", "", "", peer}).status;
  };
  // A home or a phone is given a /64, and each of its requests may come from another address in it.
  std::multiset<int> statuses;
  // Each call comes from a new address, ::1 to ::28 in hexadecimal, so an allowance for each
  // address would let all forty in.
  for (int i = 0; i < 40; ++i) statuses.insert(signIn(fmt::format("2001:db8:1:2::{0:x}", i + 1)));
  EXPECT_EQ(statuses.count(200), 20u);
  EXPECT_EQ(statuses.count(429), 20u);
  // Differs in the fourth group, so it lies in the next /64 and has an allowance of its own.
  EXPECT_EQ(signIn("2001:db8:1:3::1"), 200);
  // IPv4 callers of a server that listens on both kinds are apart, as they were.
  statuses.clear();
  // IPv4 addresses in this form all have the same first 64 bits. Grouped like the others they
  // would share one allowance, and the last ten of these thirty would be refused.
  for (int i = 0; i < 30; ++i) statuses.insert(signIn(fmt::format("::ffff:6.6.6.{0}", i)));
  EXPECT_EQ(statuses.count(200), 30u);
}

/// As an operator would delete a player from the database.
void DeleteWithItsTokens(TestServer& server, const TestPlayer& player) {
  server.Transact([&](server::Transaction& db) {
    // The rows that refer to the player go before the player's own. This bypasses the server's
    // code, so nothing tells a server to forget a token it knows.
    for (const char* table : {"access_tokens", "sessions"}) {
      db.Execute(fmt::format("DELETE FROM {0} WHERE player_id = ?", table), player.id);
    }
    db.Execute("DELETE FROM players WHERE id = ?", player.id);
  });
}

TEST(Api, TheTokenOfAPlayerWhoseRowsAreGoneIsRefusedOnEveryServer) {
  TestServer server;
  const auto player = server.NewPlayer();
  const auto send = [&](const server::Backend& backend, const char* method, const char* path, std::string body = {}) {
    return backend.Handle({method, path, std::move(body), "Bearer " + player.accessToken}).status;
  };
  // Both servers have met the token, and would answer it from what they know.
  ASSERT_EQ(send(server.Backend(), "GET", "/v1/storage"), 200);
  ASSERT_EQ(send(server.Twin(), "GET", "/v1/storage"), 200);
  DeleteWithItsTokens(server, player);

  const std::pair<const char*, std::string> calls[] = {
      {"/v1/functions/Module_Collection/InitializeNewPlayer", Json::Object({{"playerId", player.id}}).Dump()},
      {"/v1/functions/Module_Economy/AddCurrency", R"({"currencyId": "COIN", "amount": 75})"},
      {"/v1/functions/Module_DailyRewards/ClaimDailyReward", "{}"},
      {"/v1/lobbies", R"({"name": "Lobby", "maxPlayers": 2})"},
      {"/v1/relay/allocations", R"({"maxConnections": 1, "region": "europe-west2"})"},
  };
  // The refusal must be a 401 as for any dead token, not a server error because the player's row
  // is missing.
  for (const auto& [path, body] : calls) EXPECT_EQ(send(server.Backend(), "POST", path, body), 401) << path;
  EXPECT_EQ(send(server.Backend(), "PUT", "/v1/storage/PlayerData", R"({"name": "a"})"), 401);
  // The other server finds out by itself, soon.
  server.Advance(5s);
  // This server has handled no call since the deletion, so only its own renewed look at the token
  // can bring the refusal.
  EXPECT_EQ(send(server.Twin(), "GET", "/v1/storage"), 401);
}

TEST(Api, ATokenFoundGoneOnlyAsItsCallFailsCountsAgainstTheCallersAddressToo) {
  TestServer server([](auto& options) { options.requestsPerSecond = 2; });
  const auto player = server.NewPlayer();
  const auto send = [&](const char* method, const char* path, const std::string& authorization) {
    return server.Backend().Handle({method, path, "{}", authorization, "", "6.6.6.6"}).status;
  };
  // Makes the token known to the server first, as otherwise it would be refused on lookup and the
  // call itself would never be tried.
  ASSERT_EQ(send("GET", "/v1/storage", "Bearer " + player.accessToken), 200);
  DeleteWithItsTokens(server, player);
  // The address's allowance of refusals is twenty; the known token's refusal is the last of them.
  for (int i = 0; i < 19; ++i) ASSERT_EQ(send("GET", "/v1/storage", "Bearer forged"), 401);
  EXPECT_EQ(send("POST", "/v1/functions/Module_DailyRewards/ClaimDailyReward", "Bearer " + player.accessToken), 401);
  // Would still be 401 if the failed call before it had not been counted.
  EXPECT_EQ(send("GET", "/v1/storage", "Bearer forged"), 429);
}

TEST(Api, ABodyThatNamesAMemberTwiceIsRefused) {
  TestServer server;
  const auto player = server.NewPlayer();
  const auto save = [&](std::string body) {
    return server.Backend().Handle({"PUT", "/v1/storage/PlayerData", body, "Bearer " + player.accessToken}).status;
  };
  EXPECT_EQ(save(R"({"name":"a","name":"b"})"), 400);
  // The rule reaches into nested objects, while the next case shows that separate objects may use
  // the same name.
  EXPECT_EQ(save(R"({"deck":[{"id":1,"id":2}]})"), 400);
  EXPECT_EQ(save(R"({"name":"a","deck":[{"name":"a"},{"name":"b"}]})"), 200);
  EXPECT_EQ(player.Ok("GET", "/v1/storage?keys=PlayerData")["items"]["PlayerData"]["name"], Json("a"));
}

TEST(Api, BadContentStopsTheStartAndIsNamed) {
  // Each entry spoils one file, by syntax or by a single value: the third has two answers where
  // the fourth has three, and the fourth has the tag 10.
  const std::pair<const char*, const char*> faults[] = {
      {"remote-config/Decks.json", "[1,"},
      {"leaderboards.json", R"([{"id":"wins_bucket","seasonDays":0}])"},
      {"questions.json", R"([{"_id":"q","question":"?","answer":["a","b"],"tags":[0]}])"},
      {"questions.json", R"([{"_id":"q","question":"?","answer":["a","b","c"],"tags":[10]}])"},
  };
  for (const auto& [file, text] : faults) {
    const TemporaryFolder content;
    // A fresh copy of the real content for each fault, so the spoiled file is the only bad one and
    // must be the one named.
    fs::copy(ContentPath("server"), content.Path(), fs::copy_options::recursive);
    WriteFileAtomically(content.Path() / file, text);
    EXPECT_THAT([&] { TestServer([&](auto& options) { options.content = content.Path(); }); },
                ThrowsMessage<server::ContentError>(HasSubstr(file)));
  }
}

TEST(Api, TheDocumentListsExactlyTheRoutesThereAre) {
  const std::string document = ReadFile(fs::canonical(ContentPath()) / "../docs/api.yaml");
  std::set<std::string> documented;
  std::string path;
  for (const std::string_view line : Split(document, "\n")) {
    // Takes off the two leading spaces and the final colon: "  /healthz:" becomes "/healthz".
    if (line.starts_with("  /")) path = line.substr(2, line.size() - 3);
    for (const auto& [key, method] :
         {std::pair{"get", "GET"}, {"post", "POST"}, {"put", "PUT"}, {"delete", "DELETE"}}) {
      // The document is read by its indentation, not by a YAML parser, so paths must stay at two
      // spaces and methods at four with nothing after the colon.
      if (line == fmt::format("    {0}:", key)) documented.insert(fmt::format("{0} {1}", method, path));
    }
  }
  TestServer server;
  for (const auto& route : server.Backend().Routes().Routes()) {
    // erase returns 0 for a route the document lacks. What is left after the loop is documented
    // but has no route.
    EXPECT_EQ(documented.erase(route.method + " " + route.pattern), 1) << route.method << " " << route.pattern;
  }
  EXPECT_THAT(documented, IsEmpty());
}

}  // namespace
}  // namespace marma::testing
