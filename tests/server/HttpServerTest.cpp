/*
 * Runs a real HTTP server on a local port and talks to it over raw connections, so that
 * half-written, oversized or badly timed requests can be sent as well as whole ones. Most handlers
 * here echo the request or hand it to a test backend; some block on semaphores, which lets a test
 * decide when a request is being answered and when it ends. An empty read stands for a connection
 * closed without a reply, often turned into status 0. Several tests depend on the order in which
 * connections are opened, since it decides which one has to give way.
 */
#include <semaphore>
#include <set>
#include <thread>

#include "platform/core/Text.h"
#include "server/http/HttpServer.h"
#include "tests/support/server/HttpConnection.h"

namespace marma::testing {
namespace {

using namespace server;

// Port 0 lets the system choose a free port, which is why the tests ask the server for its port
// after it starts.
const Endpoint kAnyPort{"127.0.0.1", 0};

// Sends back what the server made of the request, so a test can check the parsing and the peer's
// address from outside.
server::Response Echo(const Request& request) {
  return {200, Json::Object({{"target", request.target}, {"body", request.body}, {"peer", request.peer}}).Dump()};
}

TEST(HttpServer, AnswersRequestAfterRequestOnOneConnection) {
  const HttpServer server(kAnyPort, Echo);
  HttpConnection connection(server.Port());
  EXPECT_EQ(connection.Send("POST", "/a?b=c", 7)->body.Dump(), R"({"target":"/a?b=c","body":"7","peer":"127.0.0.1"})");
  // Of the forwarded addresses the last one counts. A proxy appends the address it saw, while
  // those before it may be whatever the client wrote itself.
  connection.Write("GET / HTTP/1.1\r\nX-Forwarded-For: 6.6.6.6, 10.0.0.7\r\n\r\n");
  EXPECT_EQ(connection.Read()->body["peer"], Json("10.0.0.7"));
}

/// The status line and the headers of a reply, in any order.
std::set<std::string_view> Head(const std::optional<Reply>& reply) {
  // The lines are views into the reply's text, so the set is good only while the reply lives. A
  // temporary reply lasts to the end of the assertion that uses it, but the set must not be kept
  // longer.
  std::set<std::string_view> lines;
  for (const auto line : Split(reply.value().head, "\r\n")) {
    if (!line.empty()) lines.insert(line);
  }
  return lines;
}

TEST(HttpServer, SaysWhatItSendsWhetherItHangsUpAndWhenToTryAgain) {
  const HttpServer server(kAnyPort, [](const Request& request) {
    return request.target == "/busy" ? server::Response{429, "{}", 7s} : server::Response{200, "[1]"};
  });
  HttpConnection connection(server.Port());
  // The match is exact, so an extra header, such as a Connection line on a connection that stays
  // open, would fail here too.
  EXPECT_THAT(Head(connection.Send("GET", "/")),
              UnorderedElementsAre("HTTP/1.1 200 OK", "Content-Type: application/json", "Content-Length: 3"));
  EXPECT_THAT(Head(connection.Send("GET", "/busy")),
              UnorderedElementsAre("HTTP/1.1 429 Too Many Requests", "Content-Type: application/json",
                                   "Content-Length: 2", "Retry-After: 7"));
  connection.Write("GET / HTTP/1.1\r\nConnection: close\r\n\r\n");
  EXPECT_THAT(Head(connection.Read()), Contains("Connection: close"));
  EXPECT_FALSE(connection.Read());
}

TEST(HttpServer, RefusesWhatIsTooLargeOrNotHttpAndHangsUp) {
  const HttpServer server(kAnyPort, Echo);
  // The first request announces far more than it sends, so the refusal must come from the
  // announced length and not wait for the rest. The status has to reach the client although the
  // server may have left some of its bytes unread.
  const std::pair<std::string, int> cases[] = {
      {"POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n" + std::string(50'000, 'x'), 413},
      {"GET / HTTP/1.1\r\nCookie: " + std::string(20'000, 'x') + "\r\n\r\n", 431},
      {"\x16\x03\x01 hello\r\n\r\n", 400},
  };
  for (const auto& [bytes, status] : cases) {
    HttpConnection connection(server.Port());
    connection.Write(bytes);
    EXPECT_EQ(connection.Read().value().status, status);
    EXPECT_FALSE(connection.Read());
  }
}

/// A request whose line and headers come to `size` bytes, in fields of `field` bytes or a little more.
std::string HeadOf(std::size_t size, std::size_t field) {
  constexpr std::string_view kLine = "GET / HTTP/1.1\r\n", kEnd = "\r\n";
  std::string head(kLine);
  // What is left for fields after the request line of 16 bytes and the closing 2. For a size of
  // 8192 that is 8174, which makes 408 fields of 20 bytes. The size must leave room for at least
  // one field, or the head comes out shorter than asked.
  const std::size_t fields = size - kLine.size() - kEnd.size();
  for (std::size_t i = 0; i < fields / field; ++i) {
    // The last field takes the remainder, so the total is exact: 8174 is 407 fields of 20 and one
    // of 34.
    const std::size_t length = i + 1 < fields / field ? field : field + fields % field;
    // Name, colon, space and line end take 5 bytes of each field, so a field may not be shorter
    // than that.
    head += "X: " + std::string(length - 5, 'x') + "\r\n";
  }
  return head + std::string(kEnd);
}

TEST(HttpServer, HoldsTheHeadersToEightKibibytesHoweverManyFieldsTheyHave) {
  const HttpServer server(kAnyPort, Echo);
  // One byte either side of the limit, once in a single large field and once in 408 small ones,
  // shows that the total counts and not the size of a field.
  const std::tuple<std::size_t, std::size_t, int> cases[] = {
      {8192, 8000, 200}, {8193, 8000, 431}, {8192, 20, 200}, {8193, 20, 431}, {16'000, 20, 431}};
  for (const auto& [size, field, status] : cases) {
    HttpConnection connection(server.Port());
    connection.Write(HeadOf(size, field));
    const auto reply = connection.Read();
    // A connection closed without a reply shows as status 0 beside the size that caused it, where
    // value() would throw and end the loop.
    EXPECT_EQ(reply ? reply->status : 0, status) << size << " bytes in fields of " << field;
  }
}

TEST(HttpServer, HangsUpOnIdleAndDawdlingConnections) {
  const HttpServer server(kAnyPort, Echo, {.idleTimeout = 50ms});
  HttpConnection idle(server.Port());
  HttpConnection dawdling(server.Port());
  dawdling.Write("GET / HT");
  EXPECT_FALSE(idle.Read());
  EXPECT_FALSE(dawdling.Read());
}

TEST(HttpServer, GivesARequestsHeadersLessTimeThanAnIdleConnection) {
  // The two limits lie far apart, so waiting for the dawdling connection to close takes little of
  // the idle one's time. It must be read first: the idle connection then has outlasted the header
  // limit when it sends its request.
  const HttpServer server(kAnyPort, Echo, {.idleTimeout = 5s, .headerTimeout = 50ms});
  HttpConnection idle(server.Port());
  HttpConnection dawdling(server.Port());
  dawdling.Write("GET / HT");
  EXPECT_FALSE(dawdling.Read());
  // A request may be long in coming, but once begun it must be quick.
  EXPECT_EQ(idle.Send("GET", "/").value().status, 200);
}

TEST(HttpServer, HalfOpenRequestsFromOneAddressLeaveRoomForOthers) {
  TestServer backend;
  const HttpServer server(kAnyPort, [&](const Request& request) { return backend.Backend().Handle(request); },
                          {.connections = 32, .connectionsPerAddress = 8});
  std::vector<std::unique_ptr<HttpConnection>> halfOpen;
  // 40 connections are more than the 32 seats in all, so without the limit of 8 for one address
  // they would leave none for another.
  for (int i = 0; i < 40; ++i) {
    halfOpen.push_back(std::make_unique<HttpConnection>(server.Port()));
    halfOpen.back()->Write("GET /healthz HTTP/1.1\r\nHost: ");
  }
  const auto healthFrom = [&](const char* address) {
    // The connection is a temporary and closes at the end of this statement, so a check does not
    // hold a seat for the next one.
    const auto reply = HttpConnection(server.Port(), address).Send("GET", "/healthz");
    return reply ? reply->status : 0;
  };
  EXPECT_EQ(healthFrom("127.0.0.2"), 200);
  EXPECT_EQ(healthFrom("127.0.0.1"), 0);
  // The slots of an address that hangs up are its own again.
  halfOpen.clear();
  // The server learns of the closed connections in its own time, so this asks again until a seat
  // is free, but not for ever.
  for (int tries = 0; tries < 1000 && healthFrom("127.0.0.1") == 0; ++tries) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(healthFrom("127.0.0.1"), 200);
}

TEST(HttpServer, AFullTableMakesRoomForAWholeRequestByClosingTheOldestThatHasNone) {
  std::binary_semaphore entered(0);
  std::binary_semaphore released(0);
  const HttpServer server(kAnyPort, [&](const Request& request) {
    if (request.target == "/slow") {
      entered.release();
      // Waits with a limit, so that a test which fails before it releases the handler does not
      // leave it blocked.
      std::ignore = released.try_acquire_for(5s);
    }
    return Echo(request);
  });
  // One being answered, which never gives way.
  HttpConnection busy(server.Port(), "127.0.1.1");
  busy.Write("GET /slow HTTP/1.1\r\n\r\n");
  // Only once the handler has begun is the request surely being answered when the crowd arrives.
  entered.acquire();
  // Then every seat, and one more, taken by 64 addresses that each hold their share half open.
  std::vector<std::unique_ptr<HttpConnection>> halfOpen;
  // 64 addresses with 64 connections each make 4096, and the busy one makes 4097. The order of
  // opening matters: the front of the list is the oldest, the back the newest.
  for (int address = 1; address <= 64; ++address) {
    const std::string from = fmt::format("127.0.2.{0}", address);
    for (int i = 0; i < 64; ++i) {
      halfOpen.push_back(std::make_unique<HttpConnection>(server.Port(), from.c_str()));
      halfOpen.back()->Write("GET /healthz HTTP/1.1\r\nHost: ");
    }
  }
  // Another address is answered, and once the server has taken in all the connections that came before, at once.
  const auto healthFrom = [&](const char* from) {
    const auto reply = HttpConnection(server.Port(), from).Send("GET", "/healthz");
    return reply ? reply->status : 0;
  };
  EXPECT_EQ(healthFrom("127.0.3.1"), 200);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(healthFrom("127.0.3.2"), 200);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  // The oldest gave way; the newest may still finish its request, and the one being answered is answered.
  EXPECT_FALSE(halfOpen.front()->Read());
  // Ends the Host line begun above and then the headers, which makes the request whole.
  halfOpen.back()->Write("x\r\n\r\n");
  const auto newest = halfOpen.back()->Read();
  EXPECT_EQ(newest ? newest->status : 0, 200);
  released.release();
  const auto slow = busy.Read();
  EXPECT_EQ(slow ? slow->body["target"] : Json(), Json("/slow"));
}

TEST(HttpServer, AConnectionThatGivesWayHasNothingDone) {
  std::mutex mutex;
  std::set<std::string> answered;
  std::binary_semaphore entered(0);
  std::binary_semaphore released(0);
  // 32 MiB, large enough to take the server a while to send. It is declared before the server, as
  // are the semaphores, so that it outlives the handler which uses it; it is moved out, so only
  // one request can have it.
  std::string large(32 << 20, ' ');
  const HttpServer server(kAnyPort,
                          [&](const Request& request) {
                            if (request.target == "/large") {
                              entered.release();
                              released.acquire();
                              return server::Response{200, std::move(large)};
                            }
                            // The handler runs on a thread of the server while the test reads the
                            // set on its own, hence the lock in both places.
                            const std::scoped_lock lock(mutex);
                            answered.insert(request.target);
                            return Echo(request);
                          },
                          {.connections = 2, .connectionsPerAddress = 0});
  HttpConnection idle(server.Port());
  // A full exchange shows that this connection has its seat before the next one comes, so it is
  // the older of the two. Together they fill both seats, and the newcomer needs a third.
  ASSERT_EQ(idle.Send("GET", "/first").value().status, 200);
  HttpConnection slowReader(server.Port());
  slowReader.Write("GET /large HTTP/1.1\r\n\r\n");
  entered.acquire();
  // Setting out the large reply keeps the server's network thread busy for a while, so that a request on the idle
  // connection and a new connection that finds every seat taken reach it together.
  released.release();
  std::this_thread::sleep_for(10ms);
  idle.Write("GET /second HTTP/1.1\r\n\r\n");
  HttpConnection newcomer(server.Port());
  newcomer.Write("GET /third HTTP/1.1\r\n\r\n");
  const auto reply = newcomer.Read();
  EXPECT_EQ(reply ? reply->status : 0, 200);
  // The idle one gave way before its request was read, and is closed with that request left undone.
  EXPECT_FALSE(idle.Read());
  const std::scoped_lock lock(mutex);
  EXPECT_FALSE(answered.contains("/second"));
}

TEST(HttpServer, WrongJoinCodesFromOneAddressSlowItsGuessingButNotAPlayerWhoMistypes) {
  TestServer backend;
  const HttpServer server(kAnyPort, [&](const Request& request) { return backend.Backend().Handle(request); });
  const auto host = backend.NewPlayer();
  const CreateLobbyRequest lobby{.name = "Lobby", .isPrivate = true};
  const std::string code = host.Ok("POST", "/v1/lobbies", lobby)["lobbyCode"].As<std::string>();
  const auto join = [&](const TestPlayer& player, const char* from, const std::string& typed) {
    return HttpConnection(server.Port(), from)
        .Send("POST", "/v1/lobbies/join-by-code", JoinByCodeRequest{typed}, player.accessToken);
  };
  const auto status = [](const std::optional<Reply>& reply) { return reply ? reply->status : 0; };

  // A player who mistypes a few times is not held up.
  const auto friendly = backend.NewPlayer();
  // Three wrong codes stay below the allowance of ten, so the right one still gets through.
  for (const char* typo : {"AAAAAA", "BBBBBB", "CCCCCC"}) EXPECT_EQ(status(join(friendly, "127.0.4.1", typo)), 404);
  EXPECT_EQ(status(join(friendly, "127.0.4.1", code)), 200);

  // Fresh accounts guessing from one address soon find it refused, the right code too, and come back only slowly.
  std::multiset<int> guesses;
  // A new account for each guess shows that the address is counted and not the player. Ten guesses
  // are looked up and answered 404; the other 40 are turned away with 429.
  for (int i = 0; i < 50; ++i) guesses.insert(status(join(backend.NewPlayer(), "127.0.4.2", "XXXXXX")));
  EXPECT_EQ(guesses.count(404), 10u);
  EXPECT_EQ(guesses.count(429), 40u);
  const auto refused = join(backend.NewPlayer(), "127.0.4.2", code);
  EXPECT_EQ(status(refused), 429);
  const int retryAfter = refused.value().body["retryAfter"].As<int>();
  EXPECT_GE(retryAfter, 10);
  // Moves the backend's clock instead of waiting. After just the time it named, one more guess is
  // allowed and the next is refused again, so the allowance comes back one at a time and not all
  // at once.
  backend.Advance(std::chrono::seconds(retryAfter));
  EXPECT_EQ(status(join(backend.NewPlayer(), "127.0.4.2", "XXXXXX")), 404);
  EXPECT_EQ(status(join(backend.NewPlayer(), "127.0.4.2", "XXXXXX")), 429);
  // Another address is not, and the addresses of one IPv6 network count as one.
  EXPECT_EQ(status(join(backend.NewPlayer(), "127.0.4.3", "XXXXXX")), 404);
  const auto fromNetwork = [&](int address) {
    // Handed to the backend directly, since the peer's address can then be set freely without a
    // connection from it.
    const server::Request request{"POST",
                                  "/v1/lobbies/join-by-code",
                                  Json(JoinByCodeRequest{"XXXXXX"}).Dump(),
                                  "Bearer " + backend.NewPlayer().accessToken,
                                  "",
                                  fmt::format("2001:db8:1:2::{0:x}", address)};
    return backend.Backend().Handle(request).status;
  };
  guesses.clear();
  // Twenty addresses that differ only in their last part share one allowance: ten guesses pass and
  // ten are refused.
  for (int i = 1; i <= 20; ++i) guesses.insert(fromNetwork(i));
  EXPECT_EQ(guesses.count(429), 10u);
}

TEST(HttpServer, StoppingClosesIdleConnectionsAndFinishesOpenRequests) {
  std::binary_semaphore entered(0);
  std::binary_semaphore released(0);
  const auto slowly = [&](const Request& request) {
    entered.release();
    released.acquire();
    return Echo(request);
  };
  // With an idle limit of an hour, only the stopping can close the idle connection during the
  // test. The pointer lets the server be destroyed while its clients still exist.
  auto server = std::make_unique<HttpServer>(kAnyPort, slowly, HttpLimits{.idleTimeout = 1h});
  HttpConnection idle(server->Port());
  std::optional<HttpConnection> busy(server->Port());
  busy->Write("GET /slow HTTP/1.1\r\n\r\n");
  entered.acquire();

  // Destroying the server has to wait for the request that the handler holds, so it happens on
  // another thread. Done here, it would never reach the release below.
  const std::jthread stopping([&] { server.reset(); });
  // Once this read ends the stopping has begun, so the busy request is released, and answered, in
  // the middle of it.
  EXPECT_FALSE(idle.Read());
  released.release();
  EXPECT_EQ(busy->Read().value().body["target"], Json("/slow"));
  // Closed by hand, because `stopping` was declared later and so is joined before `busy` would be
  // destroyed.
  busy.reset();
}

}  // namespace
}  // namespace marma::testing
