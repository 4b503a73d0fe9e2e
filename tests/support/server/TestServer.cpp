/*
 * Runs the server's backend in this process and reaches it in two ways. A test player calls it
 * directly and gets the reply at once; game clients go through a transport whose requests are
 * recorded, matched against planned faults and answered a frame later. The options are settled
 * before the backend is made, and a twin built from them later shares its database and clock.
 */
#include "tests/support/server/TestServer.h"

#include "platform/core/Paths.h"

namespace marma::testing {
namespace {

Reply Handle(const server::Backend& backend, const std::string& method, const std::string& path, const Json& body,
             const std::string& accessToken = {}) {
  const auto response = backend.Handle({method, path, body.IsNull() ? "" : body.Dump(), "Bearer " + accessToken});
  return {response.status, Json::Parse(response.body)};
}

SignInReply SignIn(const server::Backend& backend, const Json& body) {
  return Handle(backend, "POST", "/v1/auth/anonymous", body).body.As<SignInReply>();
}

}  // namespace

TestPlayer::TestPlayer(const server::Backend& backend) : _backend(&backend) {
  const auto reply = SignIn(backend, {});
  id = reply.playerId;
  accessToken = reply.accessToken;
  sessionToken = reply.sessionToken;
}

// A 401 makes it sign in with the session token and repeat the request once. The renewed access
// token is not stored, which leaves the object unchanged for threads that share it; later calls
// take the same detour.
Reply TestPlayer::Send(const std::string& method, const std::string& path, const Json& body) const {
  Reply reply = Handle(*_backend, method, path, body, accessToken);
  if (reply.status != 401) return reply;
  const auto renewed = SignIn(*_backend, Json::Object({{"sessionToken", sessionToken}}));
  return Handle(*_backend, method, path, body, renewed.accessToken);
}

Json TestPlayer::Ok(const std::string& method, const std::string& path, const Json& body) const {
  const Reply reply = Send(method, path, body);
  if (reply.status != 200) throw std::runtime_error(fmt::format("{0} {1}: {2}", method, path, reply.body.Dump()));
  return reply.body;
}

Json TestPlayer::Call(const std::string& module, const std::string& function, const Json& arguments) const {
  return Ok("POST", "/v1/functions/" + module + "/" + function, arguments);
}

TestPlayer TestPlayer::At(const server::Backend& backend) const {
  TestPlayer same = *this;
  same._backend = &backend;
  return same;
}

// Passes the clients' requests to Serve instead of a network. It holds a plain reference, so the
// server must outlive the devices that use it.
class TestServer::Transport final : public HttpTransport {
 public:
  explicit Transport(TestServer& server) : _server(server) {}

 private:
  Task<HttpResponse> Exchange(HttpRequest request) override { return _server.Serve(std::move(request)); }

  TestServer& _server;
};

TestServer::TestServer(const std::function<void(server::Options&)>& adjust)
    : _options{.database = _database.Location(),
               .content = ContentPath("server"),
               .sandbox = true,
               .requestsPerSecond = 0,
               .clock = [this] { return Now(); }} {
  // Has to come before the backend is made, which takes its settings from these options.
  if (adjust) adjust(_options);
  _backend = std::make_unique<server::Backend>(_options);
}

server::Backend& TestServer::Twin() {
  if (!_twin) _twin = std::make_unique<server::Backend>(_options);
  return *_twin;
}

server::Time TestServer::Now() const {
  return Runtime::Exists() ? Clock::UtcNow() : _timeWithoutRuntime.load();
}

void TestServer::Advance(std::chrono::milliseconds time) {
  // Stored in either case, so that the time reached here still holds once the Runtime is gone.
  _timeWithoutRuntime = Now() + time;
  if (Runtime::Exists()) Clock::SetUtcNow(_timeWithoutRuntime);
}

std::unique_ptr<HttpTransport> TestServer::NewTransport() {
  return std::make_unique<Transport>(*this);
}

std::unique_ptr<Services> TestServer::NewDevice(const std::string& profile) {
  return std::make_unique<Services>(NewTransport(), kAddress, _profiles.Path() / profile);
}

void TestServer::SignInAtNextStart(const TestPlayer& player, const std::string& profile) {
  SessionTokenFile(_profiles.Path() / profile, kAddress).Write(player.sessionToken);
}

Services& TestServer::InstallSignedInServices() {
  Services& services = InstallServices();
  Await(services.Initialize("development"));
  Await(services.authentication.SignInAnonymously());
  Await(services.remoteConfig.Fetch());
  return services;
}

void TestServer::FailNext(std::string pathPart, Fault fault, int times) {
  // The two refusals are ordinary replies, so they become canned responses. The other faults have
  // no response to give and are kept as faults until Serve acts on them.
  if (fault == Fault::ServerError) {
    ReplyNext(std::move(pathPart), {500, R"({"code":500,"message":"The server failed."})"}, times);
  } else if (fault == Fault::RateLimited) {
    ReplyNext(std::move(pathPart), {429, R"({"code":429,"message":"Too many requests.","retryAfter":2})"}, times);
  } else {
    _interceptions.push_back({std::move(pathPart), fault, times});
  }
}

void TestServer::ReplyNext(std::string pathPart, HttpResponse response, int times) {
  _interceptions.push_back({std::move(pathPart), std::move(response), times});
}

int TestServer::CountRequests(std::string_view pathPart) const {
  return static_cast<int>(std::ranges::count_if(
      _requests, [&](const HttpRequest& request) { return request.url.find(pathPart) != std::string::npos; }));
}

Task<HttpResponse> TestServer::Serve(HttpRequest request) {
  _requests.push_back(request);
  // The earliest match wins. Used-up entries stay in the list with zero times left and are passed
  // over, so that a later match gets its turn.
  const auto interception = std::ranges::find_if(_interceptions, [&](const Interception& candidate) {
    return candidate.times > 0 && request.url.find(candidate.pathPart) != std::string::npos;
  });

  // Stands while the server is set unreachable, and then no interception is used up.
  std::variant<Fault, HttpResponse> outcome = Fault::Unreachable;
  if (_reachable && interception == _interceptions.end()) {
    outcome = Forward(request);
  } else if (_reachable) {
    --interception->times;
    // A copy, because the list may change while this coroutine waits for a frame.
    outcome = interception->outcome;
  }
  const Fault* fault = std::get_if<Fault>(&outcome);
  if (fault && *fault == Fault::LostReply) Forward(request);

  // A failure, like an answer, comes after one frame; Silence keeps the coroutine waiting for
  // good.
  do {
    co_await NextFrame();
  } while (fault && *fault == Fault::Silence);
  if (fault) throw TransportError("Cannot connect to the server.");
  co_return std::get<HttpResponse>(outcome);
}

// Whichever host the address names, this server answers.
HttpResponse TestServer::Forward(HttpRequest request) const {
  const auto path = request.url.find('/', request.url.find("//") + 2);
  const auto response =
      _backend->Handle({request.method, path == std::string::npos ? "/" : request.url.substr(path), request.body,
                        request.headers["Authorization"], request.headers["Content-Encoding"]});
  return {response.status, response.body};
}

}  // namespace marma::testing
