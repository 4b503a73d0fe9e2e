#pragma once

#include "platform/scene/Animator.h"
#include "platform/scene/WorldNode.h"

namespace marma {

/// A puff of grass where a tap hits nothing.
class EmptyClick : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(EmptyClickBase)
  PART(WorldNode, particleTransform)
  PART(Animator, animator)

 public:
  using WorldNode::WorldNode;

 private:
  void OnEnabled() override;
  void HandlePress();
};

}  // namespace marma
