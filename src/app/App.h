#pragma once

#include "platform/core/Lifetime.h"

namespace marma {

/// The game itself: made on an empty stage, it boots with the next frame.
class App : public Lifetime {
 public:
  App();
};

}  // namespace marma
