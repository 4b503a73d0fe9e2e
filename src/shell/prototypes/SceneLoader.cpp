/*
 * Loads scenes in spawned tasks and announces them once loaded, by index through OnSceneLoaded or
 * by name through Actions::OnSceneChanged.
 */
#include "shell/prototypes/SceneLoader.h"

#include "foundation/Actions.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scenes.h"

namespace marma {
namespace {

struct LoaderEvents {
  Event<> loaded;
};

Task<> LoadAndAnnounce(int buildIndex) {
  co_await Scenes::Load(buildIndex);
  SceneLoader::OnSceneLoaded().Raise();
}

// Takes the name by value, because the coroutine outlives the call that starts it.
Task<> LoadAndAnnounce(std::string sceneName) {
  co_await Scenes::Load(sceneName);
  Log::Info("Scene loaded successfully!");
  Actions::OnSceneChanged.Raise(sceneName);
}

}  // namespace

Event<>& SceneLoader::OnSceneLoaded() {
  return PerRun<LoaderEvents>().loaded;
}

void SceneLoader::LoadScene(int buildIndex) {
  AppLifetime().Spawn(LoadAndAnnounce(buildIndex));
}

void SceneChangeLoader::LoadScene(std::string sceneName) {
  AppLifetime().Spawn(LoadAndAnnounce(std::move(sceneName)));
}

}  // namespace marma
