#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace marma {

class Node;

struct SceneInfo {
  int index = -1;
  /// Also the name of the scene's template.
  std::string name;
};

/// One scene is open at a time. Loading another destroys it, with all that its nodes own, at the end of the frame.
namespace Scenes {

/// Lists the game's scenes in the order of their indices.
void Register(std::vector<std::string> names);

/// Asks for a scene and returns. Of several asked for in one frame the last is loaded. An unknown scene throws.
void Request(int index);
void Request(std::string_view name);
/// The same, completing when the scene is open.
Task<> Load(int index);
Task<> Load(std::string_view name);

/// Index -1 until the first scene is loaded.
const SceneInfo& Active();
Node* Root();

/// Raised when the nodes of a new scene have been created and enabled, before they start.
Event<SceneInfo>& Loaded();

}  // namespace Scenes
}  // namespace marma
