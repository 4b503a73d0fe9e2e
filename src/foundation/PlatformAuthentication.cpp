/*
 * Signs in with the platform's account in two steps: Authenticate obtains the credentials, then
 * the sign-in or link call passes them to the game services. The order matters for Google Play,
 * where the token sent is the one the last successful login stored. Game Center sends the
 * credentials it was given, and the dummy refuses both calls.
 */
#include "foundation/PlatformAuthentication.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/Services.h"

namespace marma {

Task<bool> GooglePlayServices::Authenticate() {
  Device::Get().PlayGames().Activate();
  isAuthenticated = co_await LoginGooglePlayGames();
  co_return isAuthenticated;
}

Task<bool> GooglePlayServices::LoginGooglePlayGames() {
  PlayGamesClient& client = Device::Get().PlayGames();
  // The client answers through a callback. The lambda holds its own copy of the completion, and
  // resolving that copy resumes the await below.
  const Completion<bool> signedIn;
  try {
    client.Authenticate([signedIn](bool succeeded) { signedIn.Resolve(succeeded); });
  } catch (const std::exception& error) {
    Log::Error("{0}", error.what());
    // Reached when starting the login throws; a login that is merely refused arrives as false
    // through the callback.
    co_return false;
  }
  const bool succeeded = co_await signedIn;
  if (!succeeded) {
    _error = "Failed to retrieve Google play games authorization code";
    Log::Info("Login Unsuccessful");
    co_return false;
  }

  Log::Info("Login with Google Play games successful.");
  const Completion<std::string> accessCode;
  client.RequestServerSideAccess(true, [accessCode](std::string code) { accessCode.Resolve(std::move(code)); });
  // Must be stored before true is returned, since signing in and linking both send this token.
  _token = co_await accessCode;
  co_return true;
}

Task<> GooglePlayServices::SignInToGameServices() {
  return Services::Get().authentication.SignInWithGooglePlayGames(_token);
}

Task<> GooglePlayServices::LinkToGameServices() {
  return Services::Get().authentication.LinkWithGooglePlayGames(_token);
}

Task<> AppleGameCenter::SignInToGameServices() {
  return Services::Get().authentication.SignInWithAppleGameCenter(credentials);
}

Task<> AppleGameCenter::LinkToGameServices() {
  return Services::Get().authentication.LinkWithAppleGameCenter(credentials);
}

Task<> DummyPlatformAuthenticator::SignInToGameServices() {
  throw std::runtime_error("This platform has no accounts.");
  // Never reached, but it makes this function a coroutine, so the error arrives where the task is
  // awaited and not at the call itself. Linking takes the same path.
  co_return;
}

}  // namespace marma
