/*
 * Follows a player's identity through repeated starts on one profile, with and without a platform
 * account. Each start answers the player id it ended with, empty when nobody is signed in, and the
 * tests compare those ids. Faults are scripted before the start they are meant for.
 */
#include "foundation/AuthenticationManager.h"
#include "tests/foundation/GatewayTest.h"

namespace marma::testing {
namespace {

// Answers at once, always with the same code. The test server takes that code as the account's
// identity, so every start with this client meets the same platform account.
class PlatformAccount : public PlayGamesClient {
  void Authenticate(std::function<void(bool)> done) override { done(true); }
  void RequestServerSideAccess(bool, std::function<void(std::string)> done) override { done("secret-code"); }
};

class SignIn : public GatewayTest {
 protected:
  enum Platform { SignedOut, SignedIn };

  /// Starts the game, and answers who it signed in as.
  std::string Start(Platform platform = SignedOut) {
    Launch();
    // Launch installs a new device, so the client has to be put in after it and before
    // authentication asks for it.
    if (platform == SignedIn) device->playGames = std::make_unique<PlatformAccount>();
    Await(AuthenticationManager::HandleAuthentication());
    return Services::Get().authentication.PlayerId();
  }

  void ForgetSession() { Services::Get().authentication.SignOut(true); }
};

TEST_F(SignIn, ABadConnectionNeverCostsTheAccount) {
  const auto player = Start();
  ASSERT_THAT(player, Not(IsEmpty()));

  AllowError("");
  for (const auto fault :
       {TestServer::Fault::Unreachable, TestServer::Fault::ServerError, TestServer::Fault::Silence}) {
    server.FailNext("/auth/anonymous", fault);
    // Each fault leaves the game signed out, but must not discard the stored session, which the
    // last start still needs.
    EXPECT_THAT(Start(), IsEmpty());
  }
  EXPECT_EQ(Start(), player);
}

TEST_F(SignIn, ARefusedSessionIsDiscardedAndTheSameStartGoesOn) {
  const auto old = Start();
  // Unlike a lost connection, this refusal shows that the session is of no more use. The same
  // start must drop it and create a new player, whom the next start finds again.
  server.ReplyNext("/auth/anonymous", {401, R"({"code": 10007, "message": "Unknown session."})"});
  ExpectError("Unknown session.");

  const auto fresh = Start();
  EXPECT_THAT(fresh, AllOf(Not(IsEmpty()), Ne(old)));
  EXPECT_EQ(Start(), fresh);
}

TEST_F(SignIn, ALinkedPlatformAccountBringsThePlayerBackOnANewDevice) {
  const auto player = Start();
  EXPECT_EQ(Start(SignedIn), player);
  ForgetSession();

  EXPECT_EQ(Start(SignedIn), player);
  // The first signed-in start links the account. The second, with no session left, comes back
  // through the platform account and needs no link.
  EXPECT_EQ(server.CountRequests("/link"), 1);
  EXPECT_FALSE(WasLogged("secret-code"));
}

TEST_F(SignIn, SwitchesToThePlatformAccountsOwnerOnlyWhenThatSucceeds) {
  const auto owner = Start(SignedIn);
  ForgetSession();
  const auto guest = Start();
  ExpectError("already linked with another account");

  // The link is refused as taken, and then the sign-in as the owner fails too. The guest's session
  // must survive both.
  server.ReplyNext("/link", {409, R"({"code": 10003, "message": "Taken."})"});
  server.ReplyNext(kGooglePlayGames, {400, R"({"code": 10002, "message": "Stale code."})"});
  ExpectError("Stale code.");
  EXPECT_EQ(Start(SignedIn), guest);
  EXPECT_EQ(Start(), guest);

  // With no scripted replies left, the switch succeeds and the owner's session is the one kept.
  EXPECT_EQ(Start(SignedIn), owner);
  EXPECT_EQ(Start(), owner);
}

TEST_F(SignIn, OnlyALostConnectionOrARefusalOnThePlatformLeadsToANewPlayer) {
  AllowError("");
  server.FailNext(kGooglePlayGames, TestServer::Fault::ServerError);
  // A server error may hide an existing account, so no new player is made. An unreachable server,
  // below, does lead to one.
  EXPECT_THAT(Start(SignedIn), IsEmpty());

  server.FailNext(kGooglePlayGames, TestServer::Fault::Unreachable);
  EXPECT_THAT(Start(SignedIn), Not(IsEmpty()));
  EXPECT_TRUE(WasLogged("Creating new account."));
}

}  // namespace
}  // namespace marma::testing
