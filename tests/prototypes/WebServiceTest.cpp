/*
 * Checks the web clients end to end: real requests go through the Qt transport to an HTTP server
 * inside the test, which looks at both the client's result and what the server received. A test
 * sets the reply, runs a call to its end while pumping Qt events and game ticks, then reads the
 * last request. Request and reply are shared with the server's handler, so one mutex guards them
 * both.
 */
#include <mutex>

#include "foundation/API_Center.h"
#include "foundation/prototypes/User_API_Center.h"
#include "platform/core/Paths.h"
#include "platform/device/UserFolders.h"
#include "platform/services/Services.h"
#include "platform/services/qt/QtHttpTransport.h"
#include "server/http/HttpServer.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

/// The game's clients against a web service on loopback that answers what it is told to.
class WebService : public SceneTest {
 protected:
  // The members are ready before this body runs, so the server has its port and `address` is
  // complete.
  WebService() {
    const Json settings = Json::Object({{"webService", address}});
    WriteFileAtomically(UserFolders::Config() / "services.json", settings.Dump());
    Services::Install(std::make_unique<Services>(std::make_unique<QtHttpTransport>(), address, UserFolders::Data()));
  }

  // The reply holds for every request until the next call, so one answer can serve several
  // exchanges.
  void Answer(int status, std::string body) {
    const std::scoped_lock lock(_mutex);
    _reply = {status, std::move(body)};
  }

  server::Request LastRequest() {
    const std::scoped_lock lock(_mutex);
    return _request;
  }

  /// The frames take no game time, so a slow machine cannot run into the time-out.
  void AwaitNetwork(const std::function<bool()>& done) {
    while (!done()) {
      QCoreApplication::processEvents();
      runtime.Tick(0s);
    }
  }

  template <class T>
  T Exchange(Task<T> task) {
    AwaitNetwork([&] { return task.IsDone(); });
    return task.Result();
  }

 private:
  // Declared ahead of the server, whose handler locks it, so that it exists before the first
  // request and outlives the server.
  std::mutex _mutex;
  server::Request _request;
  server::Response _reply;
  server::HttpServer _peer{{"127.0.0.1", 0}, [this](const server::Request& request) {
                             const std::scoped_lock lock(_mutex);
                             _request = request;
                             return _reply;
                           }};

 protected:
  // Has to follow `_peer`: port 0 lets the system choose a free port, which is known only once the
  // server is constructed.
  const std::string address = fmt::format("http://127.0.0.1:{0}", _peer.Port());
};

TEST_F(WebService, AFailedRequestIsAStatusAndNotAnError) {
  Answer(404, "{}");
  EXPECT_THAT(Exchange(API_Center::GetRequest(address)), FieldsAre(false, HasSubstr("404")));
  EXPECT_FALSE(Exchange(API_Center::GetRequest("http://127.0.0.1:1")).status);
  EXPECT_FALSE(WasLogged("Received: "));
  // The 404 is still in place. A login has to read its reply, so here the failure is thrown, not
  // returned.
  EXPECT_THROW(Exchange(User_API_Center::Register_Login("zizo", "p1")), JsonError);
  EXPECT_THROW(Exchange(API_Center::GetRequest("nonsense")), std::invalid_argument);

  Answer(200, "[1]");
  EXPECT_THAT(Exchange(API_Center::PutRequest(address, "{}")), FieldsAre(true, "[1]"));
  EXPECT_EQ(LastRequest().method, "PUT");
  EXPECT_TRUE(WasLogged("Received: [1]"));
}

TEST_F(WebService, ALoginKeepsItsTokenForTheProfileAndOutOfTheLog) {
  Answer(200, R"({"isNew": false, "token": "stale"})");
  // The result is the reverse of `isNew`: true for a known account, false for a new one.
  EXPECT_TRUE(Exchange(User_API_Center::Register_Login("zizo", "p1")));
  Answer(200, R"({"isNew": true, "token": "t0ps3cret", "age": "21"})");
  EXPECT_FALSE(Exchange(User_API_Center::Register_Login("zizo", "p1")));
  EXPECT_EQ(LastRequest().body, R"({"name":"zizo","providerId":"p1"})");

  // Without country and gender the update throws before anything is sent, so the last request is
  // still the login.
  EXPECT_THROW(Exchange(User_API_Center::UpdateProfile({{"age", "21"}})), std::out_of_range);
  EXPECT_EQ(LastRequest().target, "/auth/login");

  Exchange(User_API_Center::UpdateProfile({{"age", "21"}, {"country", "EG"}, {"gender", "male"}}));
  EXPECT_EQ(LastRequest().target, "/auth/profile");
  EXPECT_EQ(LastRequest().body, R"({"gender":"male","age":"21","country":"EG"})");
  EXPECT_EQ(LastRequest().authorization, "Bearer t0ps3cret");
  EXPECT_FALSE(WasLogged("t0ps3cret"));
}

TEST_F(WebService, TheFormRegistersAnAccountAfterARefusal) {
  Load("import Marma.Ui; import Marma.MenusPrototypes; Backdrop { quiet: true; Registration {} }");
  const auto fill = [&](const char* field, const char* text) {
    player.Tap(field);
    player.Type(text);
  };
  fill("Email", "zizo@marma.example");
  fill("UserName", "zizo10");
  // Announced before the tap that causes it: the password is still empty.
  ExpectError("Complete Fields");
  player.Tap("Register");
  fill("Password", "hunter2");
  player.Snap("register");

  Answer(409, "{}");
  player.Tap("Register");
  AwaitNetwork([] { return WasLogged("Error: "); });
  EXPECT_EQ(LastRequest().target, "/user");
  EXPECT_EQ(LastRequest().body, R"({"name":"","username":"zizo10","email":"zizo@marma.example","password":"hunter2"})");

  // The reply echoes the password, so the log check below covers what is received as well as what
  // is sent.
  Answer(200, R"({"id": "41", "username": "zizo10", "email": "zizo@marma.example", "Password": "hunter2"})");
  player.Tap("Register");
  AwaitNetwork([&] { return !Get("RegisterForm").IsActive(); });
  EXPECT_THAT(player.TextOf("ProfileCard"), AllOf(HasSubstr("41"), HasSubstr("zizo10"), HasSubstr("@marma.example")));
  EXPECT_FALSE(WasLogged("hunter2"));
  player.Snap("registered");
}

}  // namespace
}  // namespace marma::testing
