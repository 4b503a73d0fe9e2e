#pragma once

#include <string>

#include "platform/core/Task.h"
#include "platform/services/AuthenticationRecords.h"

namespace marma {

/// A way to sign in with the account that the player already has on their device.
class IAuthentication {
 public:
  virtual ~IAuthentication() = default;

  /// Signs in on the platform and gathers the credentials.
  virtual Task<bool> Authenticate() = 0;
  /// Becomes the player that those credentials belong to; fails with the service's error.
  virtual Task<> SignInToGameServices() = 0;
  /// Gives those credentials to the signed-in player; fails with the service's error.
  virtual Task<> LinkToGameServices() = 0;

  std::string name;
  std::string providerId;
  /// Whether the last sign-in on the platform succeeded.
  bool isAuthenticated = false;
};

class GooglePlayServices : public IAuthentication {
 public:
  Task<bool> Authenticate() override;
  Task<> SignInToGameServices() override;
  Task<> LinkToGameServices() override;

  const std::string& Token() const { return _token; }
  const std::string& Error() const { return _error; }

 private:
  Task<bool> LoginGooglePlayGames();

  std::string _token;
  std::string _error;
};

/// Works with the credentials that it is given; it gathers none itself.
class AppleGameCenter : public IAuthentication {
 public:
  Task<bool> Authenticate() override { co_return isAuthenticated; }
  Task<> SignInToGameServices() override;
  Task<> LinkToGameServices() override;

  AppleGameCenterCredentials credentials;
};

/// For a platform that has no accounts.
class DummyPlatformAuthenticator : public IAuthentication {
 public:
  Task<bool> Authenticate() override { co_return false; }
  Task<> SignInToGameServices() override;
  Task<> LinkToGameServices() override { return SignInToGameServices(); }
};

}  // namespace marma
