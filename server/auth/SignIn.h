#pragma once

#include <map>

#include "server/api/Api.h"

namespace marma::server {

/// Asks a platform whose credentials these are; answers that account's id, or none when they are no good.
using IdentityVerifier = std::function<std::optional<std::string>(const Json& credentials)>;
/// By the platform's name. A platform without a verifier is refused: a claim that cannot be checked proves nothing.
using IdentityVerifiers = std::map<std::string, IdentityVerifier>;

inline constexpr std::chrono::hours kAccessTokenLifetime{1};

/// Anonymous and platform sign-in, linking, and the player's name.
void AddSignInRoutes(Api& api, const IdentityVerifiers& verifiers);

}  // namespace marma::server
