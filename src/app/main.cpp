#include "app/App.h"
#include "platform/core/Runtime.h"
#include "platform/scene/QtHost.h"
#include "platform/scene/Stage.h"

int main() {
  using namespace marma;
  QtHost qt(QtHost::Drawing::On);
  Runtime runtime(RunSettings::FromSystem());
  Stage stage;
  App app;
  return stage.Run();
}
