#pragma once

#include "app/CheckConnection.h"
#include "platform/core/Lifetime.h"

namespace marma {

/// The game itself. Made on an empty stage, once a `Device` and the `Services` are installed, it boots with the next
/// frame.
class App : public Lifetime {
 public:
  App();
  /// The game quits.
  ~App();

 private:
  CheckConnection _watchdog;
};

}  // namespace marma
