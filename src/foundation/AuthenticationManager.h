#pragma once

#include <string>

#include "platform/core/Task.h"

/// Signs the player in: by the session kept on the device, else by the platform's account, else as a new player.
namespace marma::AuthenticationManager {

/// Never fails: an error is logged, and the player may then be signed out.
Task<> HandleAuthentication();

Task<bool> TryPlatformSignIn();
/// When the platform's account belongs to another player, becomes that player instead.
Task<bool> TryPlatformLink();
/// Links the platform's account to a player who has none.
Task<> CheckIdentities();

Task<> UpdateNameAsync(std::string playerName);

}  // namespace marma::AuthenticationManager
