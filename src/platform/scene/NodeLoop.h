#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace marma {

/// Takes nodes through their life cycle and calls their hooks on the frame clock. Game code never needs it.
class NodeLoop : public Lifetime {
 public:
  NodeLoop();

  /// Notes a finished node. Those that QML makes by itself, as a Repeater does, wake at the start of the next frame.
  void Add(Node& node);
  /// Runs the created hooks of `root` and all below it, then their enabled hooks.
  void Wake(Node& root);
  /// Enables or disables `root` and all below it to match their active flags.
  void Refresh(Node& root);
  void Destroy(Node& root);
  void FreeDestroyed();

 private:
  using Hook = void (Node::*)();
  using Nodes = std::vector<Weak<Node>>;

  static Nodes NodesAt(Node& root);
  static void Call(Node& node, Hook hook);
  static void CallEach(Nodes& nodes, Hook hook, bool Node::*hasHook);
  void Create(Node& node);
  void SetEnabled(Node& node, bool enabled);
  void StartNewNodes();

  Nodes _asleep;
  Nodes _unstarted;
  Nodes _updating;
  Nodes _fixedUpdating;
  Nodes _lateUpdating;
  std::vector<QPointer<Node>> _destroyed;
};

}  // namespace marma
