/*
 * Builds the Qt host, runtime, device, services, stage and app in that order, then returns what
 * the stage's run returns.
 */
#include "app/App.h"
#include "platform/core/Runtime.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/device/ServiceSettings.h"
#include "platform/device/UserFolders.h"
#include "platform/scene/QtHost.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "platform/services/qt/QtHttpTransport.h"

// The handler covers the whole function, so the locals are already destroyed, in reverse order,
// when it prints.
int main() try {
  using namespace marma;
  QtHost qt(QtHost::Drawing::On);
  Runtime runtime(RunSettings::FromSystem());
  Device::Install(std::make_unique<DesktopDevice>());
  Services::Install(std::make_unique<Services>(std::make_unique<QtHttpTransport>(), ServiceSettings::Get().server,
                                               UserFolders::Data()));
  Stage stage;
  App app;
  return stage.Run();
} catch (const std::exception& error) {
  fmt::print(stderr, "Marma cannot run: {0}\n", error.what());
  return 1;
}
