#pragma once

#include "platform/scene/NodeExtensions.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "tests/support/Testing.h"
#include "tests/support/scene/Player.h"

namespace marma::testing {

/// Starts Qt, once in a process, and gives the size for a test's window. Nothing is drawn unless `tools/tour` runs the
/// test: it names the screen's shape in MARMA_TOUR, as "16:9".
QSize PrepareWindow();

/// A copy of a template written on the spot. QtQuick and Marma.Scene are imported; further imports may come first.
Node* LoadQml(std::string_view qml, QQuickItem* parent = nullptr);

/// A test with a clock, an empty stage and a player in front of it.
class SceneTest : public RuntimeTest {
 protected:
  template <class T = Node>
  T* Load(std::string_view qml, QQuickItem* parent = nullptr) {
    return &dynamic_cast<T&>(*LoadQml(qml, parent));
  }

  /// The first T of this name, active or not. Throws if there is none.
  template <class T = Node>
  T& Get(std::string_view name = {}) {
    return ExtensionMethods::FindDeepChild<T>(stage.Root(), name, true);
  }

  Stage stage{PrepareWindow()};
  Player player;
};

}  // namespace marma::testing
