#pragma once

#include <string>

#include "platform/core/Event.h"

// Two ways to ask for a scene and hear later that it is open. The game uses `SceneTransitionManager`.
namespace marma {

namespace SceneLoader {

/// Once for each `LoadScene`.
Event<>& OnSceneLoaded();
void LoadScene(int buildIndex);

}  // namespace SceneLoader

namespace SceneChangeLoader {

/// Raises `Actions::OnSceneChanged`, on which the screen tree is built.
void LoadScene(std::string sceneName);

}  // namespace SceneChangeLoader
}  // namespace marma
