#pragma once

#include "app/App.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {

/// The whole game, just launched, with a new player in front of it.
class Journey : public SceneTest {
 protected:
  App app;
};

/// The journeys whose pictures `./play --tour` shows. A picture's name starts with its place in the tour: "00-splash".
class Tour : public Journey {};

}  // namespace marma::testing
