#pragma once

#include "platform/core/Event.h"
#include "platform/services/AuthenticationRecords.h"
#include "platform/services/ServiceConnection.h"
#include "platform/services/SessionTokenFile.h"

namespace marma {

/// The server refused who the player claims to be, with one of the `AuthenticationErrorCodes`. A request that failed
/// for another reason (no connection, the rate limit) is a plain `ServiceError`.
struct AuthenticationError : ServiceError {
  using ServiceError::ServiceError;
};

/// Signs the player in, keeps them signed in, and knows their name.
class AuthenticationClient {
 public:
  AuthenticationClient(ServiceConnection& connection, SessionTokenFile sessionToken);

  Event<> SignedIn;
  Event<const ServiceError&> SignInFailed;
  /// The access token ran out and the server no longer knows the session that would renew it.
  Event<> Expired;

  bool SessionTokenExists() const { return _sessionToken.Read().has_value(); }
  bool IsSignedIn() const { return !AccessToken().empty(); }
  const std::string& AccessToken() const { return _connection.AccessToken(); }
  const std::string& PlayerId() const { return _playerId; }
  /// name#digits, as last heard from the server; empty until the player has chosen one.
  const std::string& PlayerName() const { return _playerName; }

  /// Resumes the player of the kept session token, or makes a new player when there is none. A token that the server
  /// does not know is forgotten, so the sign-in after that failure starts afresh.
  Task<> SignInAnonymously();
  Task<> SignInWithGooglePlayGames(std::string accessCode);
  Task<> SignInWithAppleGameCenter(AppleGameCenterCredentials credentials);
  Task<> LinkWithGooglePlayGames(std::string accessCode);
  Task<> LinkWithAppleGameCenter(AppleGameCenterCredentials credentials);
  void SignOut(bool clearCredentials);

  /// Uses this access token from now on.
  void ProcessAccessToken(std::string accessToken) { _connection.SetAccessToken(std::move(accessToken)); }

  Task<PlayerInfo> GetPlayerInfo();
  /// Never invents a name: empty until the player has chosen one.
  Task<std::string> GetPlayerName();
  /// Answers the name as the server keeps it, name#digits.
  Task<std::string> UpdatePlayerName(std::string name);

 private:
  Task<> SignIn(std::string path, Json body);
  Task<> Link(std::string provider, Json body);
  Task<> Renew();
  void Accept(const SignInReply& reply);

  ServiceConnection& _connection;
  SessionTokenFile _sessionToken;
  /// The signed-in player's own session, whatever another window of the game writes to the file meanwhile.
  std::string _session;
  std::string _playerId;
  std::string _playerName;
};

}  // namespace marma
