#include "app/App.h"

#include "app/Installers.h"
#include "platform/scene/Scenes.h"

namespace marma {

App::App() {
  Scenes::Register({"BootScene", "HomeScene", "GameSceneRefactor"});
  Project_Installer::InstallBindings(*this);
  Scenes::Request("BootScene");
}

}  // namespace marma
