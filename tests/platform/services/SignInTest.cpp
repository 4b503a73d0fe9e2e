/*
 * Signs devices in to a test server and follows what becomes of their session tokens, access
 * tokens and linked platform accounts. Devices made with the same profile act as successive runs
 * of one device, while another profile is another device. Faults, clock jumps and direct database
 * edits bring about the failures, and FailsWith checks the type and code of the resulting error.
 */
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

namespace fs = std::filesystem;
using namespace AuthenticationErrorCodes;
using Fault = TestServer::Fault;

template <class Error>
auto FailsWith(int code) {
  return Throws<Error>(Field(&ServiceError::code, code));
}

/// A platform on which the access code "code-of-X" belongs to the account X.
void AddPlatform(server::Options& options) {
  options.identityVerifiers[kGooglePlayGames] = [](const Json& credentials) -> std::optional<std::string> {
    const std::string code = credentials["accessCode"].AsString();
    // An empty result means the credentials are refused. The prefix also guarantees a dash for the
    // search below: "code-of-mona" yields "mona".
    if (!code.starts_with("code-of-")) return std::nullopt;
    return code.substr(code.rfind('-') + 1);
  };
}

class SignInTest : public RuntimeTest {
 protected:
  TestServer server{AddPlatform};
  std::unique_ptr<Services> device = server.NewDevice();
  AuthenticationClient& authentication = device->authentication;
};

TEST_F(SignInTest, TheNextRunResumesThePlayerAndTheirName) {
  EXPECT_FALSE(authentication.SessionTokenExists());
  Await(authentication.SignInAnonymously());
  // A new player has an empty name until one is set.
  EXPECT_EQ(Await(authentication.GetPlayerName()), "");
  const std::string name = Await(authentication.UpdatePlayerName("Zizo"));

  const auto nextRun = server.NewDevice();
  Await(nextRun->authentication.SignInAnonymously());
  EXPECT_EQ(nextRun->authentication.PlayerId(), authentication.PlayerId());
  // Signing in is enough to restore the name; the second run does not ask for it.
  EXPECT_EQ(nextRun->authentication.PlayerName(), name);
}

TEST_F(SignInTest, TheTokenIsKeptPerServerForItsOwnerAloneAndForgottenWhenUnknown) {
  const TemporaryFolder profile;
  // Plants a token that the server does not know, under the same address and folder that the
  // services below use.
  SessionTokenFile(profile.Path(), TestServer::kAddress).Write("from-a-wiped-database");
  // The first entry of the folder is the token's file, readable and writable by its owner alone.
  EXPECT_EQ(fs::directory_iterator(profile.Path())->status().permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // The same folder holds nothing for a different server address.
  EXPECT_EQ(SessionTokenFile(profile.Path(), "http://other.test").Read(), std::nullopt);

  Services services(server.NewTransport(), TestServer::kAddress, profile.Path());
  // A server error says nothing about the token, so it is kept. The second attempt gets a real
  // refusal, and only then is the token forgotten.
  server.FailNext("anonymous");
  EXPECT_THAT([&] { Await(services.authentication.SignInAnonymously()); }, FailsWith<ServiceError>(500));
  EXPECT_TRUE(services.authentication.SessionTokenExists());
  EXPECT_THAT([&] { Await(services.authentication.SignInAnonymously()); },
              FailsWith<AuthenticationError>(kInvalidSessionToken));
  EXPECT_FALSE(services.authentication.SessionTokenExists());
}

TEST_F(SignInTest, AnExpiredAccessTokenRenewsItselfUntilTheSessionIsGone) {
  Await(authentication.SignInAnonymously());
  Await(device->storage.Save("PlayerData", 5));
  // Two hours outlast the access token. The load succeeds anyway, because the client renews it
  // from the session.
  server.Advance(2h);
  EXPECT_EQ(Await(device->storage.Load({"PlayerData"}))["PlayerData"], Json(5));

  int expiries = 0;
  authentication.Expired.Subscribe(AppLifetime(), [&] { ++expiries; });
  // Without its session the next renewal must fail. The caller sees a sign-in error, and Expired
  // is raised once.
  server.Transact([](server::Transaction& db) { db.Execute("DELETE FROM sessions"); });
  server.Advance(2h);
  EXPECT_THAT([&] { Await(device->storage.Load({"Ball"})); }, FailsWith<CloudStorageError>(ServiceError::kNotSignedIn));
  EXPECT_EQ(expiries, 1);
}

TEST_F(SignInTest, APlatformAccountBelongsToOnePlayer) {
  Await(authentication.SignInAnonymously());
  Await(authentication.LinkWithGooglePlayGames("code-of-mona"));
  EXPECT_EQ(Await(authentication.GetPlayerInfo()).GooglePlayGamesId(), "mona");
  // The player already has a Google Play Games account, so a second one is refused. Further down
  // the reverse is refused too: mona's account cannot join another player.
  EXPECT_THAT([&] { Await(authentication.LinkWithGooglePlayGames("code-of-omar")); },
              FailsWith<AuthenticationError>(kAccountLinkLimitExceeded));

  const auto newPhone = server.NewDevice("new phone");
  auto& other = newPhone->authentication;
  Await(other.SignInAnonymously());
  EXPECT_THAT([&] { Await(other.LinkWithGooglePlayGames("code-of-mona")); },
              FailsWith<AuthenticationError>(kAccountAlreadyLinked));
  // Clears the stored token as well, so that the later check can show that failed sign-ins leave
  // none behind.
  other.SignOut(/*clearCredentials=*/true);
  EXPECT_THAT([&] { Await(other.SignInWithGooglePlayGames("forged")); },
              FailsWith<AuthenticationError>(kInvalidParameters));
  // AddPlatform registers a verifier for Google Play Games alone, so this provider is unknown,
  // whereas the forged code above reached a verifier and was turned down.
  EXPECT_THAT([&] { Await(other.SignInWithAppleGameCenter({})); }, FailsWith<AuthenticationError>(kInvalidProvider));
  EXPECT_FALSE(other.SessionTokenExists());
  Await(other.SignInWithGooglePlayGames("code-of-mona"));
  // Signing in with the linked account leads the new phone to the first device's player.
  EXPECT_EQ(other.PlayerId(), authentication.PlayerId());
}

TEST_F(SignInTest, ARequestWithoutAReplyFailsAfterFifteenSecondsAndIsNotSentAgain) {
  Await(authentication.SignInAnonymously());
  server.FailNext("GetQuestion", Fault::Silence);
  const auto call = device->functions.Call("Module_Questions", "GetQuestion");
  // 14.9 and 0.2 seconds straddle the limit of 15: the call is still pending before it and has
  // failed after it.
  RunFor(14.9s);
  EXPECT_FALSE(call.IsDone());
  RunFor(0.2s);
  EXPECT_THAT([&] { call.Result(); }, FailsWith<ServerFunctionError>(ServiceError::kTransport));
  EXPECT_EQ(server.CountRequests("GetQuestion"), 1);
  // A call without arguments has an empty body.
  EXPECT_EQ(server.Requests().back().body, "");
}

TEST_F(SignInTest, InitialisingFailsWhileTheServerIsAwayAndCanBeTriedAgain) {
  server.SetReachable(false);
  EXPECT_THAT([&] { Await(device->Initialize("production")); }, FailsWith<ServiceError>(ServiceError::kTransport));
  // The failed attempt puts the state back, which leaves the way open for the second one.
  EXPECT_EQ(device->State(), ServicesState::Uninitialized);
  server.SetReachable(true);
  Await(device->Initialize("production"));
  EXPECT_EQ(device->State(), ServicesState::Initialized);
}

}  // namespace
}  // namespace marma::testing
