/*
 * Logs a player in and then sends their profile, both as JSON posts to the web service. The token
 * from the login is kept per run and goes with the profile request, so `Register_Login` has to
 * finish first.
 */
#include "foundation/prototypes/User_API_Center.h"

#include "foundation/API_Center.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/ServiceSettings.h"

namespace marma::User_API_Center {
namespace {

struct UserRequest {
  std::string name;
  std::string providerId;

  void Fields(JsonFields& field) {
    field("name", name);
    field("providerId", providerId);
  }
};

struct UserDeserialized {
  std::string token;
  std::string age;

  /// Whatever the service says, an account is new until its profile has been filled in.
  bool IsNew() const { return age.empty(); }

  void Fields(JsonFields& field) {
    field("token", token);
    field("age", age);
  }
};

// One per run, shared by both calls below.
struct Login {
  std::string token;
};

}  // namespace

Task<bool> Register_Login(std::string name, std::string providerId) {
  const std::string body = ToJson(UserRequest{std::move(name), std::move(providerId)});
  const RequestStatus reply = co_await API_Center::PostRequest(ServiceSettings::Get().webService + "/auth/login", body);
  const auto user = FromJson<UserDeserialized>(reply.responseContent);
  // Reached only if the reply could be parsed; otherwise the token of an earlier login stays.
  PerRun<Login>().token = user.token;
  co_return user.IsNew();
}

Task<> UpdateProfile(std::map<std::string, std::string> userData) {
  Json profile;
  // Other entries of the map are left out. `at` throws on a missing key, and the request is made
  // only after the loop.
  for (const char* key : {"gender", "age", "country"}) profile.Set(key, userData.at(key));

  const std::string url = ServiceSettings::Get().webService + "/auth/profile";
  const RequestStatus reply = co_await API_Center::PostRequest_Auth(url, profile.Dump(), PerRun<Login>().token);
  Log::Info("{0}: {1}", reply.status, API_Center::Loggable(reply.responseContent));
}

}  // namespace marma::User_API_Center
