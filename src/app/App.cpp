#include "app/App.h"

#include "app/Installers.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"

namespace marma {

App::App() {
  Scenes::Register({"BootScene", "HomeScene", "GameSceneRefactor"});
  Project_Installer::InstallBindings(*this);
  Scenes::Request("BootScene");
}

App::~App() {
  // A screen still open reports its time as it closes, and that event is kept too.
  Stage::Current().Clear();
  Services::Get().KeepUnsentEvents();
}

}  // namespace marma
