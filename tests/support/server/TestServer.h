#pragma once

#include <atomic>

#include "platform/services/Services.h"
#include "server/Backend.h"
#include "tests/support/server/TestDatabase.h"

namespace marma::testing {

struct Reply {
  int status = 0;
  Json body;
  /// The status line and the headers, when the reply came over a socket.
  std::string head = {};

  /// The code of a refusal.
  int Code() const { return body["code"].As<int>(); }
};

/// A player who speaks to the server directly, with no client in between. Threads may share one.
class TestPlayer {
 public:
  /// Signs a new player in.
  explicit TestPlayer(const server::Backend& backend);

  /// A null body is none. Signs in again when the clock has outrun the access token.
  Reply Send(const std::string& method, const std::string& path, const Json& body = {}) const;
  /// The reply's body; throws on a refusal.
  Json Ok(const std::string& method, const std::string& path, const Json& body = {}) const;
  /// Calls a server function; throws on a refusal.
  Json Call(const std::string& module, const std::string& function, const Json& arguments = {}) const;

  /// The same player, speaking to another server on the same database.
  TestPlayer At(const server::Backend& backend) const;

  std::string id;
  std::string accessToken;
  std::string sessionToken;

 private:
  const server::Backend* _backend;
};

/// The real server, in this process, on a database of its own and the shipped content.
///
/// Its clock is the game's calendar while a `Runtime` exists, and otherwise stands still; `Advance` moves both.
class TestServer {
 public:
  static constexpr auto kAddress = "http://marma.test";

  /// `adjust` may change the options, which at first have the sandbox store on and no rate limit.
  explicit TestServer(const std::function<void(server::Options&)>& adjust = {});

  TestPlayer NewPlayer() const { return TestPlayer(*_backend); }
  server::Backend& Backend() { return *_backend; }
  /// A second server on the same database and clock.
  server::Backend& Twin();

  server::Time Now() const;
  void Advance(std::chrono::milliseconds time);

  /// Looks into the database, or arranges something in it; answers what `work` answers.
  template <class Work>
  auto Transact(Work work) {
    if constexpr (std::is_void_v<std::invoke_result_t<Work, server::Transaction&>>) {
      _backend->Store().Write(work);
    } else {
      std::optional<std::invoke_result_t<Work, server::Transaction&>> result;
      _backend->Store().Write([&](server::Transaction& db) { result.emplace(work(db)); });
      return std::move(*result);
    }
  }

  // The game's side. These need a `Runtime`; a reply takes one frame.

  /// A device's clients of this server. Devices with the same profile name share a session token.
  std::unique_ptr<Services> NewDevice(const std::string& profile = "player");
  /// Leaves that player's session token on the devices of a profile.
  void SignInAtNextStart(const TestPlayer& player, const std::string& profile = "player");
  /// Makes a new device the one that `Services::Get()` answers.
  Services& InstallServices() { return Services::Install(NewDevice()); }
  /// The same, initialised, with a player signed in and the remote configuration fetched.
  Services& InstallSignedInServices();
  std::unique_ptr<HttpTransport> NewTransport();

  /// While it is not, requests fail at once as transport errors.
  void SetReachable(bool reachable) { _reachable = reachable; }

  enum class Fault {
    Unreachable,  ///< The request never arrives.
    LostReply,    ///< The server acts, but its reply is lost.
    Silence,      ///< Nothing ever comes back.
    ServerError,
    RateLimited,  ///< With a retry-after of two seconds.
  };
  /// Spoils the next requests whose path contains that text.
  void FailNext(std::string pathPart, Fault fault = Fault::ServerError, int times = 1);
  /// Answers them with this instead of asking the server.
  void ReplyNext(std::string pathPart, HttpResponse response, int times = 1);
  /// Lets every request through again.
  void ClearFaults() { _interceptions.clear(); }

  /// All that devices have sent since the record was last emptied, and how many of those had that text in their path.
  const std::vector<HttpRequest>& Requests() const { return _requests; }
  int CountRequests(std::string_view pathPart) const;
  /// Empties that record, keeping its room.
  void ForgetRequests() { _requests.clear(); }

 private:
  class Transport;

  struct Interception {
    std::string pathPart;
    std::variant<Fault, HttpResponse> outcome;
    int times;
  };

  Task<HttpResponse> Serve(HttpRequest request);
  HttpResponse Forward(HttpRequest request) const;

  TestDatabase _database;
  TemporaryFolder _profiles;
  std::atomic<server::Time> _timeWithoutRuntime{RunSettings{}.calendar};
  server::Options _options;
  std::unique_ptr<server::Backend> _backend;
  std::unique_ptr<server::Backend> _twin;
  bool _reachable = true;
  std::vector<Interception> _interceptions;
  std::vector<HttpRequest> _requests;
};

}  // namespace marma::testing
