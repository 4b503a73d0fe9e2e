/*
 * Exercises the gateways to the online services against the test server: initialisation, cloud
 * saves, cloud functions and push messages. Scripted replies stand in front of the real endpoints
 * and are used up one request at a time, so each count must match the calls that follow it.
 */
#include "foundation/CloudCodeManager.h"
#include "foundation/GameServicesManager.h"
#include "foundation/PushMessagingManager.h"
#include "tests/foundation/GatewayTest.h"

namespace marma::testing {
namespace {

using namespace GameServicesManager;

// Reads Age alone, so the other keys of a stored record must be tolerated.
struct Profile {
  int age = 0;

  void Fields(JsonFields& field) { field("Age", age); }
};

using Gateways = GatewayTest;

TEST_F(Gateways, InitialiseOnceWithTheEnvironmentsName) {
  SetEnvironment(eServicesEnvironment::production);
  server.FailNext("/healthz");
  EXPECT_THROW(Await(IsInitialized()), ServiceError);

  // Two overlapping calls share one attempt and both answer false; a call made once it is done
  // answers true. With the failed attempt before them that makes 2 health requests, not 4.
  auto first = IsInitialized();
  EXPECT_FALSE(Await(IsInitialized()));
  EXPECT_FALSE(Await(std::move(first)));
  EXPECT_TRUE(Await(IsInitialized()));
  EXPECT_EQ(server.CountRequests("/healthz"), 2);
  EXPECT_THAT(server.Requests().back().url, EndsWith("production"));
}

TEST_F(Gateways, AFailedSaveAnswersNoneAndAFailedReadThrows) {
  Await(AuthenticatePlayer());
  EXPECT_FALSE(Await(RetrieveSpecificData<Profile>("PlayerData")));
  EXPECT_TRUE(
      Await(ForceSaveObjectData("PlayerData", Json::Object({{"Country", "EG"}, {"Age", 21}, {"Gender", "M"}}))));
  EXPECT_EQ(Await(RetrieveSpecificData<Profile>("PlayerData"))->age, 21);

  ExpectError("Slow down.");
  // One refusal is for the save and one for the read: the save turns it into false, the read
  // throws it.
  server.ReplyNext("/storage", {429, R"({"code": 429, "message": "Slow down."})"}, 2);
  EXPECT_FALSE(Await(ForceSaveObjectData("PlayerData", Profile{})));
  EXPECT_THROW(Await(RetrieveSpecificData<Profile>("PlayerData")), CloudStorageError);
}

TEST_F(Gateways, OnlyTheServicesOwnFailuresAreMadePlain) {
  Await(AuthenticatePlayer());
  const auto plain = [] { Await(CloudCodeManager::CallWithPlainError<Profile>("Module", "Function")); };
  const auto direct = [] { Await(CloudCodeManager::Call<Profile>("Module", "Function")); };

  // The same refusal is given twice, once to each wrapper, to compare the plain error with the
  // typed one.
  server.ReplyNext("/Function", {409, R"({"code": 409, "message": "No tickets."})"}, 2);
  EXPECT_THAT(plain, ThrowsMessage<std::runtime_error>(StrEq("Error: No tickets.")));
  EXPECT_THAT(direct, ThrowsMessage<ServerFunctionError>(StrEq("No tickets.")));
  EXPECT_THAT(server.Requests().back().body, IsEmpty());

  // The call succeeds but an array is no Profile. That parsing error must pass through unchanged,
  // not as a plain runtime_error.
  server.ReplyNext("/Function", {200, "[]"});
  EXPECT_THAT(plain, Throws<JsonError>());
}

TEST_F(Gateways, PushMessagesAreLoggedButNeverTheToken) {
  struct WorkingPush : PushClient {
    Task<DependencyStatus> CheckAndFixDependencies() override {
      const DependencyStatus status{true, "available"};
      co_return status;
    }
  };
  Await(PushMessagingManager::InitPushMessaging());
  // The device's own client gets no message handler, so the working client needs a second
  // InitPushMessaging.
  EXPECT_FALSE(device->push->MessageReceived.HasHandlers());

  device->push = std::make_unique<WorkingPush>();
  Await(PushMessagingManager::InitPushMessaging());
  device->push->TokenReceived.Raise("secret-token");
  device->push->MessageReceived.Raise({"the-coach", "Kick-off!"});
  EXPECT_TRUE(WasLogged("the-coach"));
  EXPECT_FALSE(WasLogged("secret-token"));
}

}  // namespace
}  // namespace marma::testing
