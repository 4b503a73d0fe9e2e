#pragma once

#include "platform/scene/WorldNode.h"
#include "platform/tween/Tween.h"

namespace marma {

/// For tuning the flip by eye: two seconds after it starts, it turns a face-down card over.
class TestAnimations : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(WorldNode, card)

 public:
  void UnReveal();

 private:
  void OnStarted() override;
  Task<> Reveal();

  Sequence _flip;
};

}  // namespace marma
