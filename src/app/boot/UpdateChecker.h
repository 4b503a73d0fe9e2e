#pragma once

#include "platform/scene/Node.h"

namespace marma {

/// Stops a game that is older than the server allows. Placed in a scene, it checks whenever it is enabled.
class UpdateChecker : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Node::Node;

  /// True, with the update popup queued, when an update is required. Throws when a version cannot be read.
  static bool CheckForUpdates();
  static void OpenUpdateLink();

  /// Versions are two to four numbers. One that is not given is lower than any that is, so 1.2 is older than 1.2.0.
  static bool IsOlder(std::string_view installed, std::string_view required);

 protected:
  void OnEnabled() override { CheckForUpdates(); }
};

}  // namespace marma
