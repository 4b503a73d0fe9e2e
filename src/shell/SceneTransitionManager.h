#pragma once

#include <string>

#include "platform/core/Event.h"

namespace marma {
struct ConnectionApprovalRequest;
struct ConnectionApprovalResponse;
}  // namespace marma

/// The two scene changes around a match: into it on every device, and back home on this one.
namespace marma::SceneTransitionManager {

inline constexpr int kBootScene = 0;
inline constexpr int kHomeScene = 1;

/// Raised once for each way home, before the home scene has loaded.
Event<>& OnHomeLoaded();

/// For the host: opens the scene on every device of the network game.
void LoadScene(const std::string& sceneName);
void ShutDownAndRestart();
void DisconnectAndRestart();

/// A connection approval that only declines the automatic player object.
void ApprovalCheck(const ConnectionApprovalRequest& request, ConnectionApprovalResponse& response);

}  // namespace marma::SceneTransitionManager
