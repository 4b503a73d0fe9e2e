#pragma once

#include <map>
#include <string>

#include "platform/core/Task.h"

/// The account calls of the web service. The game signs in through `AuthenticationManager` instead.
namespace marma::User_API_Center {

/// Keeps the session's token, and tells whether the account is new. A failed request is a `JsonError`.
Task<bool> Register_Login(std::string name, std::string providerId);

/// Sends the "gender", "age" and "country" of the player who logged in last; without one of them, nothing is sent.
Task<> UpdateProfile(std::map<std::string, std::string> userData);

}  // namespace marma::User_API_Center
