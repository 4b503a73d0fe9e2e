#include "app/App.h"

#include "app/Installers.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"

namespace marma {

App::App() {
  Scenes::Register({"BootScene", "HomeScene", "GameSceneRefactor"});
  Project_Installer::InstallBindings(*this);
  Scenes::Request("BootScene");
}

App::~App() {
  Services::Get().KeepUnsentEvents();
}

}  // namespace marma
