/*
 * Signs the player in at start-up and ties the account to the platform's identity. SignIn tries a
 * saved session first, then the platform, and creates a new account as the last resort.
 * CheckIdentities follows, because it needs a signed-in player, and links an account that has no
 * platform id yet. Refusals by the server are kept apart from other failures throughout, since
 * they decide whether the next way in may be tried.
 */
#include "foundation/AuthenticationManager.h"

#include "foundation/PlatformAuthentication.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Services.h"

namespace marma::AuthenticationManager {
namespace {

AuthenticationClient& Service() {
  return Services::Get().authentication;
}

void Note(std::string_view line) {
  Log::Info("[AuthenticationManager] {0}", line);
}

void OnPlayerSignedIn() {
  Log::Info("$[AuthenticationManager] Player Signed In Successfully. {0}", Service().PlayerId());
}

void OnPlayerSignInFailed(const ServiceError& error) {
  Log::Error("{0}", error.what());
}

void OnPlayerTokenExpired() {
  Log::Error("[AuthenticationManager] Player Token Expired.");
  Service().ProcessAccessToken(Service().AccessToken());
}

// The event handlers are subscribed under this lifetime, so ending it drops them all at once.
struct State : Lifetime {
  GooglePlayServices platform;
};

void SubscribeToAuthenticationEvents() {
  State& owner = PerRun<State>();
  owner.End();  // Start-up may run many times, and each handler should still be called once.
  Service().SignedIn.Subscribe(owner, OnPlayerSignedIn);
  Service().SignInFailed.Subscribe(owner, OnPlayerSignInFailed);
  Service().Expired.Subscribe(owner, OnPlayerTokenExpired);
}

IAuthentication& Platform() {
  return PerRun<State>().platform;
}

Task<bool> AuthenticateOnPlatform() {
  const bool succeeded = co_await Platform().Authenticate();
  Note(succeeded ? "platform authentication succeeded" : "platform authentication failed");
  co_return succeeded;
}

// Casting the address makes a mismatch give null, where casting the reference would throw.
bool IsRefusal(const ServiceError& error) {
  return dynamic_cast<const AuthenticationError*>(&error) != nullptr;
}

/// False when there is no session, or the server has said that it does not know it. Any other failure is passed on,
/// with the session kept: a bad connection must never cost a player their account.
Task<bool> TryResumeSession() {
  Note("Checking for existing token..");
  // The sign-in call below resumes a session if there is a token but creates an account if there
  // is none. Without this check a new account would be made before the platform had its turn.
  if (!Service().SessionTokenExists()) co_return false;
  Note("Token found.");
  Note("Signing in anonymously using token.");
  try {
    co_await Service().SignInAnonymously();
  } catch (const AuthenticationError& error) {
    // An invalid token alone lets SignIn move on to the other ways in. Any other error leaves
    // through HandleAuthentication, with no new account made.
    if (error.code != AuthenticationErrorCodes::kInvalidSessionToken) throw;
    Note("The token was refused and has been discarded.");
    co_return false;
  }
  Note("Cached user sign in succeeded!");
  co_return true;
}

Task<> SignIn() {
  const bool resumed = co_await TryResumeSession();
  if (resumed) co_return;
  const bool signedInByPlatform = co_await TryPlatformSignIn();
  if (signedInByPlatform) {
    Log::Info("Platform sign in succeeded!");
    co_return;
  }
  Note("Creating new account.");
  // Reached with no usable session and no platform sign-in, so this call starts a fresh account.
  co_await Service().SignInAnonymously();
}

}  // namespace

// Failures are logged and not passed on, so finishing this task does not prove that the player is
// signed in.
Task<> HandleAuthentication() {
  try {
    SubscribeToAuthenticationEvents();
    co_await SignIn();
    co_await CheckIdentities();
    co_await Service().GetPlayerName();
    Note("PlayerID: " + Service().PlayerId());
  } catch (const std::exception& error) {
    Log::Error("[AuthenticationManager] {0}", error.what());
  }
}

Task<bool> TryPlatformSignIn() {
  Note("Try platform sign in started.");
  bool succeeded = false;
  try {
    succeeded = co_await AuthenticateOnPlatform();
    if (succeeded) co_await Platform().SignInToGameServices();
  } catch (const ServiceError& error) {
    // A refusal or a lost connection counts as a plain false, after which SignIn creates an
    // account. Other service errors are passed on.
    if (!IsRefusal(error) && !error.IsTransportError()) throw;
    Note("Try platform sign in failed.");
    Note(error.what());
    // Needed because the platform step may already have set this to true before the game services
    // threw.
    succeeded = false;
  }
  Note(fmt::format("Try platform sign in ended: {0}.", succeeded));
  co_return succeeded;
}

// True means that the player ended up on a platform account, either by linking this one or by
// switching to the account that already holds the identity.
Task<bool> TryPlatformLink() {
  Note("Try platform link started.");
  bool linked = false;
  // Noted in the handler and acted on after it, because C++ does not allow co_await inside a catch
  // block.
  bool belongsToAnother = false;
  try {
    const bool authenticated = co_await AuthenticateOnPlatform();
    if (authenticated) {
      Note("Linking started.");
      co_await Platform().LinkToGameServices();
      Note("Linking ended.");
      linked = true;
    }
  } catch (const ServiceError& error) {
    // The code is compared for authentication errors alone. Any other service error is just
    // logged, and the player stays on the current account with a result of false.
    belongsToAnother = IsRefusal(error) && error.code == AuthenticationErrorCodes::kAccountAlreadyLinked;
    if (!belongsToAnother) Note(error.what());
  }

  if (belongsToAnother) {
    Log::Error("[AuthenticationManager] This user is already linked with another account. Log in instead.");
    Note("Signing out..");
    // The other account's session replaces this one only once it exists, so a failed switch loses nothing.
    co_return co_await TryPlatformSignIn();
  }
  Note(fmt::format("Try platform link in ended: {0}.", linked));
  co_return linked;
}

Task<> CheckIdentities() {
  Note("Check Identities started.");
  Note("Getting player info started.");
  const PlayerInfo info = co_await Service().GetPlayerInfo();
  Note("Getting player info ended.");
  // The result is ignored, as a failed link still leaves the player signed in. The id then stays
  // empty, so the next start-up tries again.
  if (info.GooglePlayGamesId().empty()) co_await TryPlatformLink();
}

// Errors reach the caller here, unlike in HandleAuthentication. The name is taken by value so that
// it lives as long as the coroutine.
Task<> UpdateNameAsync(std::string playerName) {
  co_await Service().UpdatePlayerName(std::move(playerName));
}

}  // namespace marma::AuthenticationManager
