/*
 * Trades credentials for a session with the server and holds the state of the signed-in player.
 * Each sign-in goes through SignIn, which takes over the reply, brings the token file up to date
 * and then raises SignedIn. The connection renews an access token through the callback registered
 * in the constructor, which uses the session held in memory and not the file.
 */
#include "platform/services/AuthenticationClient.h"

namespace marma {
namespace {

using namespace AuthenticationErrorCodes;

constexpr auto kAnonymousPath = "/v1/auth/anonymous";

std::string PlatformPath(const std::string& provider) {
  return "/v1/auth/platforms/" + provider;
}

Task<Json> RaisingAuthenticationErrors(Task<Json> request) {
  try {
    co_return co_await std::move(request);
  } catch (const ServiceError& error) {
    // Code 10007 becomes an AuthenticationError, while a lower one such as 409 goes on as the
    // plain ServiceError it was.
    if (error.code >= kInvalidParameters) throw AuthenticationError(error.code, error.what());
    throw;
  }
}

}  // namespace

AuthenticationClient::AuthenticationClient(ServiceConnection& connection, SessionTokenFile sessionToken)
    : _connection(connection), _sessionToken(std::move(sessionToken)) {
  // The callback holds `this`, so the client must stay at its address for as long as the
  // connection may call it.
  _connection.SetRenewal([this] { return Renew(); });
}

Task<> AuthenticationClient::SignInAnonymously() {
  Json body = Json::Object();
  if (const auto token = _sessionToken.Read()) body.Set("sessionToken", *token);
  return SignIn(kAnonymousPath, body);
}

Task<> AuthenticationClient::SignInWithGooglePlayGames(std::string accessCode) {
  return SignIn(PlatformPath(kGooglePlayGames), GooglePlayGamesCredentials{std::move(accessCode)});
}

Task<> AuthenticationClient::SignInWithAppleGameCenter(AppleGameCenterCredentials credentials) {
  return SignIn(PlatformPath(kAppleGameCenter), credentials);
}

Task<> AuthenticationClient::LinkWithGooglePlayGames(std::string accessCode) {
  return Link(kGooglePlayGames, GooglePlayGamesCredentials{std::move(accessCode)});
}

Task<> AuthenticationClient::LinkWithAppleGameCenter(AppleGameCenterCredentials credentials) {
  return Link(kAppleGameCenter, credentials);
}

void AuthenticationClient::SignOut(bool clearCredentials) {
  // An empty reply clears the session, the player's id and name, and the access token together.
  // Unless the credentials are cleared too, the token file stays, so SignInAnonymously can resume
  // the same player.
  Accept({});
  if (clearCredentials) _sessionToken.Erase();
}

Task<PlayerInfo> AuthenticationClient::GetPlayerInfo() {
  return _connection.Fetch<ServiceError, PlayerInfo>("GET", "/v1/auth/player");
}

Task<std::string> AuthenticationClient::GetPlayerName() {
  const PlayerInfo info = co_await GetPlayerInfo();
  co_return _playerName = info.name;
}

Task<std::string> AuthenticationClient::UpdatePlayerName(std::string name) {
  const Json body = Json::Object({{"name", name}});
  const Json reply = co_await RaisingAuthenticationErrors(_connection.Send<ServiceError>("PUT", "/v1/auth/name", body));
  co_return _playerName = reply["name"].AsString();
}

Task<> AuthenticationClient::SignIn(std::string path, Json body) {
  try {
    const Json reply = co_await RaisingAuthenticationErrors(_connection.SendAnonymously("POST", path, body));
    Accept(reply.As<SignInReply>());
  } catch (const ServiceError& error) {
    // Erased before the event is raised, so a handler that signs in again no longer finds the
    // refused token.
    if (error.code == kInvalidSessionToken) _sessionToken.Erase();
    SignInFailed.Raise(error);
    throw;
  }
  // Skips the write when the file already holds this session. It comes before SignedIn, so
  // handlers find the file up to date.
  if (_sessionToken.Read() != _session) _sessionToken.Write(_session);
  SignedIn.Raise();
}

Task<> AuthenticationClient::Link(std::string provider, Json body) {
  co_await RaisingAuthenticationErrors(_connection.Send<ServiceError>("POST", PlatformPath(provider) + "/link", body));
}

Task<> AuthenticationClient::Renew() {
  // A copy, because the player may sign out or sign in anew while the request is under way.
  const std::string session = _session;
  const Json body = Json::Object({{"sessionToken", session}});
  try {
    const Json reply = co_await _connection.SendAnonymously("POST", kAnonymousPath, body);
    // A reply for a session that is no longer the current one is dropped; otherwise it would bring
    // back the player who had just signed out.
    if (_session == session) Accept(reply.As<SignInReply>());
  } catch (const ServiceError& error) {
    // Only a refused session counts as expired. Other failures, such as a lost connection, pass
    // through and leave the session in place for another try.
    if (error.code != kInvalidSessionToken) throw;
    Expired.Raise();
    throw ServiceError(ServiceError::kNotSignedIn, error.what());
  }
}

void AuthenticationClient::Accept(const SignInReply& reply) {
  _session = reply.sessionToken;
  _playerId = reply.playerId;
  _playerName = reply.name;
  _connection.SetAccessToken(reply.accessToken);
}

}  // namespace marma
