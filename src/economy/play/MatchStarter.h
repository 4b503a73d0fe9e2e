#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace marma {

/// What a play button needs of the home scene's matchmaking.
class MatchStarter : public Node {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual bool IsMatchMaking() const = 0;
  virtual void StartMatchMaking(const std::string& matchConfigKey, int deckIndex) = 0;
};

}  // namespace marma
