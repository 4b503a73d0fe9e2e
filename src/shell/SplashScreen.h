#pragma once

#include "platform/core/Task.h"
#include "platform/scene/Node.h"

namespace marma {

/// Grows the logo once, then hides itself.
class SplashScreen : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(SplashScreenBase)
  PART(Node, logo)

 protected:
  void OnStarted() override { Spawn(PlaySplash()); }

 private:
  Task<> PlaySplash();
};

}  // namespace marma
