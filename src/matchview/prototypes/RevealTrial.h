#pragma once

#include "platform/scene/Node.h"

// For trying out a reveal that one node starts and another performs.
namespace marma {

/// Stays inactive until it is revealed.
class RevealTarget : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Reveal() { SetActive(true); }
};

/// Passes a reveal on to its target.
class RevealRelay : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(RevealTarget, target)

 public:
  void Reveal() { _target->Reveal(); }
};

}  // namespace marma
