/*
 * Takes nodes through their phases and calls their hooks from the runtime's events. New nodes wait
 * in one queue to be created, enabled ones in a second to be started, and from there they join the
 * update lists. Destroyed nodes are marked at once and freed at cleanup. The lists hold weak
 * handles because any hook may destroy nodes.
 */
#include "platform/scene/NodeLoop.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Tree.h"

namespace marma {

NodeLoop::NodeLoop() {
  Runtime& runtime = Runtime::Current();
  runtime.FixedUpdate.Subscribe(*this,
                                [this] { CallEach(_fixedUpdating, &Node::OnFixedUpdate, &Node::_hasFixedUpdate); });
  runtime.FrameStarted.Subscribe(*this, [this] { StartNewNodes(); });
  runtime.Update.Subscribe(*this, [this] { CallEach(_updating, &Node::OnUpdate, &Node::_hasUpdate); });
  runtime.LateUpdate.Subscribe(*this, [this] { CallEach(_lateUpdating, &Node::OnLateUpdate, &Node::_hasLateUpdate); });
  runtime.Cleanup.Subscribe(*this, [this] { FreeDestroyed(); });
}

void NodeLoop::Add(Node& node) {
  _asleep.emplace_back(&node);
}

void NodeLoop::Wake(Node& root) {
  Create(root);
  Refresh(root);
}

void NodeLoop::Create(Node& node) {
  const std::vector<Node*> children = node.Children();
  for (const Weak<Node>& child : Nodes(children.begin(), children.end())) {
    if (child) Create(*child);
  }
  if (node._phase != Node::Phase::Building) return;
  // While the phase is Creating, Refresh passes the node over, so OnCreated cannot get it enabled
  // halfway.
  node._phase = Node::Phase::Creating;
  Call(node, &Node::OnCreated);
  if (!node.IsDestroyed()) node._phase = Node::Phase::Created;
}

void NodeLoop::Refresh(Node& root) {
  // Any hook may switch, move or destroy nodes, so each one is judged when its turn comes.
  for (const Weak<Node>& node : NodesAt(root)) {
    if (!node || node->_phase < Node::Phase::Created) continue;
    const bool active = node->IsActiveInHierarchy();
    const Node* parent = node->Parent();
    // A child is created before its parent but must not be enabled before it; the refresh after
    // the parent's creation picks it up.
    const bool waitsForParent = parent && parent->_phase < Node::Phase::Created;
    if (!active || !waitsForParent) SetEnabled(*node, active);
  }
}

void NodeLoop::SetEnabled(Node& node, bool enabled) {
  // The flag changes before the hook runs, so a nested call with the same value does nothing.
  if (std::exchange(node._enabled, enabled) == enabled) return;
  if (enabled) {
    if (node._phase == Node::Phase::Created) _unstarted.emplace_back(&node);
    Call(node, &Node::OnEnabled);
  } else {
    node._whileEnabled.reset();
    Call(node, &Node::OnDisabled);
  }
}

void NodeLoop::Destroy(Node& root) {
  // These are plain QPointers because a Weak turns null once its node is marked destroyed, and the
  // hooks below would be skipped.
  std::vector<QPointer<Node>> awake;
  for (const Weak<Node>& node : NodesAt(root)) {
    if (!node) continue;
    if (node->_phase != Node::Phase::Building) awake.emplace_back(node.Get());
    node->_phase = Node::Phase::Destroyed;
  }
  // Separate passes: every node is disabled before the first OnDestroyed, and each has had that
  // hook before anything is ended.
  for (const QPointer<Node>& node : awake) {
    if (node) SetEnabled(*node, false);
  }
  for (const QPointer<Node>& node : awake) {
    if (node) Call(*node, &Node::OnDestroyed);
  }
  for (const QPointer<Node>& node : awake) {
    if (node) node->End();
  }
  _destroyed.emplace_back(&root);
}

void NodeLoop::FreeDestroyed() {
  // A task that was ended may still hold locals that point at its node.
  detail::TaskState::FreeCancelledFrames();
  // A queued node may already have gone with an ancestor; its pointer is then null and the delete
  // does nothing.
  for (const QPointer<Node>& node : std::exchange(_destroyed, {})) delete node.data();
}

void NodeLoop::StartNewNodes() {
  // Hooks may make or enable further nodes, so this repeats until both queues are empty.
  while (!_asleep.empty() || !_unstarted.empty()) {
    for (const Weak<Node>& node : std::exchange(_asleep, {})) {
      if (node && node->_phase == Node::Phase::Building) Wake(*node);
    }
    for (const Weak<Node>& node : std::exchange(_unstarted, {})) {
      // A node disabled before its turn drops out here; still Created, it is queued again when
      // next enabled.
      if (!node || !node->_enabled || node->_phase != Node::Phase::Created) continue;
      node->_phase = Node::Phase::Started;
      for (Nodes* nodes : {&_updating, &_fixedUpdating, &_lateUpdating}) nodes->push_back(node);
      Call(*node, &Node::OnStarted);
    }
  }
}

NodeLoop::Nodes NodeLoop::NodesAt(Node& root) {
  const std::vector<Node*> nodes = root.FindAll();
  return {nodes.begin(), nodes.end()};
}

void NodeLoop::Call(Node& node, Hook hook) {
  try {
    (node.*hook)();
  } catch (...) {
    Log::Error("A hook of {0} failed: {1}", Tree::PathOf(node), Describe(std::current_exception()));
  }
}

void NodeLoop::CallEach(Nodes& nodes, Hook hook, bool Node::*hasHook) {
  // Only StartNewNodes adds to these lists, and no hook runs it.
  for (const Weak<Node>& node : nodes) {
    if (node && node->_enabled) Call(*node, hook);
  }
  // The base hooks clear their flag, so a node without an override leaves the list after one call.
  std::erase_if(nodes, [hasHook](const Weak<Node>& node) { return !node || !((*node).*hasHook); });
}

}  // namespace marma
