#include "app/App.h"

#include "platform/scene/Scenes.h"

namespace marma {

App::App() {
  Scenes::Register({"BootScene", "HomeScene", "GameSceneRefactor"});
  Scenes::Request("BootScene");
}

}  // namespace marma
