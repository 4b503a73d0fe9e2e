/*
 * Gives Qt items a pose with y up, an active state and a tree of nodes that looks past plain
 * items. Pose setters store local values and update a transform, while screen positions go through
 * Qt's scene mapping. Changes of activity, parent or existence are passed to the NodeLoop, which
 * runs the hooks. The sorted list of child items is kept until a child is added, removed or
 * restacked.
 */
#include "platform/scene/Node.h"

#include <QMatrix4x4>
#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/scene/NodeLoop.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tree.h"
#include "platform/scene/WorldNode.h"

namespace marma {

/// Lays an interface node's local pose over the place that Qt gives it.
class PoseTransform : public QQuickTransform {
 public:
  explicit PoseTransform(Node& node) : QQuickTransform(&node), _node(node) { appendToItem(&node); }
  using QQuickTransform::update;

  void applyTo(QMatrix4x4* matrix) const override {
    const QPointF pivot = _node.transformOriginPoint();
    const Vec3 offset = _node.LocalPosition();
    QMatrix4x4 pose;
    pose.translate(static_cast<float>(pivot.x()) + offset.x, static_cast<float>(pivot.y()) - offset.y);
    // This flip and the negated y scale below enclose the rotation, so that positive z turns
    // anticlockwise. Without rotation they cancel: a y scale of 2 gives -1 * -2 = 2.
    pose.scale(1, -1);
    pose.rotate(QQuaternion::fromEulerAngles(ToQt(_node.LocalRotation())));
    pose.scale(_node.LocalScale().x, -_node.LocalScale().y);
    pose.translate(static_cast<float>(-pivot.x()), static_cast<float>(-pivot.y()));
    // Dropping the depth turns a tilt into a squeeze: 60 degrees about x leaves half the height.
    QMatrix4x4 flattened(pose.toTransform());
    flattened.optimize();
    *matrix *= flattened;
  }

 private:
  const Node& _node;
};

Node::Node(QQuickItem* parent) : QQuickItem(parent), _state(*this) {}

Node::~Node() = default;

void Node::SetActive(bool active) {
  if (_active == active || IsDestroyed()) return;
  _active = active;
  setVisible(active);
  emit activeChanged();
  // A node that is still being built has not had OnCreated; Wake refreshes it afterwards.
  if (_phase != Phase::Building) PerRun<NodeLoop>().Refresh(*this);
}

bool Node::IsActiveInHierarchy() const {
  for (const Node* node = this; node; node = node->Parent()) {
    if (!node->_active || node->IsDestroyed()) return false;
  }
  return true;
}

Lifetime& Node::WhileEnabled() {
  if (!_whileEnabled) _whileEnabled = std::make_unique<Lifetime>();
  return *_whileEnabled;
}

void Node::Destroy() {
  if (IsDestroyed()) return;
  // The loop marks the whole subtree destroyed before it calls hooks, so a hook that destroys this
  // node again returns at the check above.
  PerRun<NodeLoop>().Destroy(*this);
  // The item stays where it is until it is freed, so that its bindings to `parent` hold.
  _active = false;
  setVisible(false);
  emit activeChanged();
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

Node* Node::Parent() const {
  for (QQuickItem* above = Tree::ParentOf(*this); above; above = Tree::ParentOf(*above)) {
    if (auto* node = qobject_cast<Node*>(above)) return node;
  }
  return nullptr;
}

void Node::SetParent(QQuickItem* parent, Keep keep) {
  QQuickItem& holder = Stage::Current().HolderFor(*this, parent);
  if (keep == Keep::WorldPose) {
    MoveKeepingPose(&holder);
  } else {
    setParentItem(&holder);
  }
  // setParentItem only decides where the item is shown; setParent makes the holder the one that
  // deletes it.
  setParent(&holder);
  // The new ancestors may differ in activity, so the subtree may have to be enabled or disabled.
  PerRun<NodeLoop>().Refresh(*this);
}

void Node::MoveKeepingPose(QQuickItem* holder) {
  // Both values must be read before the move, as they depend on the old parent. Local scale is
  // left as it is, so a parent with another scale changes the size on screen.
  const Vec3 position = Position();
  const Vec3 rotation = Rotation();
  setParentItem(holder);
  SetRotation(rotation);
  SetPosition(position);
}

std::vector<Node*> Node::Children() const {
  return Tree::NodesBelow(*const_cast<Node*>(this));
}

int Node::SiblingIndex() const {
  if (!parentItem()) return 0;
  return static_cast<int>(Tree::ChildrenOf(*parentItem()).indexOf(this));
}

void Node::SetSiblingIndex(int index) {
  if (!parentItem()) return;
  QList<QQuickItem*> others = Tree::ChildrenOf(*parentItem());
  // Without the node itself in the list, the index is its final place: moving A to 1 in A, B, C
  // stacks it before C and gives B, A, C.
  others.removeOne(this);
  if (others.isEmpty()) return;
  if (index < others.size()) {
    stackBefore(others[std::max(index, 0)]);
  } else {
    stackAfter(others.last());
  }
  if (auto* surface = qobject_cast<Surface*>(parentItem())) surface->Restack();
  // Restacking raises none of the child changes that itemChange notes, so the kept order has to be
  // dropped by hand.
  if (auto* node = qobject_cast<Node*>(parentItem())) node->_childItemsKnown = false;
  emit siblingIndexChanged();
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(std::numeric_limits<int>::max());
}

std::vector<QQuickItem*> Node::Subtree(Search search) {
  std::vector<QQuickItem*> items = Tree::Flatten(*this);
  if (search == Search::ActiveOnly) {
    std::erase_if(items, [](QQuickItem* item) {
      const auto* node = qobject_cast<Node*>(item);
      // Nodes go by the active flags up the tree, plain items by Qt's visibility.
      return node ? !node->IsActiveInHierarchy() : !item->isVisible();
    });
  }
  return items;
}

QQuickItem* Node::FindItem(bool (*isWanted)(QQuickItem*), std::string_view name, Search search) {
  const QString wanted = ToQt(name);
  for (QQuickItem* item : Subtree(search)) {
    if ((name.empty() || item->objectName() == wanted) && isWanted(item)) return item;
  }
  return nullptr;
}

Vec3 Node::Position() const {
  // The node's own rotation and scale leave its pivot in place, so the pivot marks the position.
  // The z is the local one and gathers nothing from parents.
  const Vec2 point = Stage::Current().ToScreen(mapToScene(transformOriginPoint()));
  return {point.x, point.y, _position.z};
}

void Node::SetPosition(Vec3 position) {
  if (!parentItem()) return;
  const QPointF target = parentItem()->mapFromScene(Stage::Current().ToWindow({position.x, position.y}));
  // What remains after the place that Qt gives the pivot is the local offset. A target 30 pixels
  // below that place gives y = -30.
  const QPointF offset = target - (QQuickItem::position() + transformOriginPoint());
  SetLocalPosition({static_cast<float>(offset.x()), static_cast<float>(-offset.y()), position.z});
}

Vec3 Node::Rotation() const {
  const Node* parent = Parent();
  return parent ? parent->Rotation() + _rotation : _rotation;
}

void Node::SetRotation(Vec3 degrees) {
  const Node* parent = Parent();
  // Angles are subtracted axis by axis: 50 degrees under a parent at 20 become a local 30.
  SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

void Node::SetLocalPosition(Vec3 position) {
  _position = position;
  ApplyPose();
  emit poseChanged();
}

void Node::SetLocalRotation(Vec3 degrees) {
  _rotation = degrees;
  ApplyPose();
  emit poseChanged();
}

void Node::SetLocalScale(Vec3 scale) {
  _scale = scale;
  ApplyPose();
  emit poseChanged();
}

void Node::ApplyPose() {
  // Made at the first change of pose, so a node that keeps the default pose carries no transform.
  // The node owns it.
  if (!_transform) _transform = new PoseTransform(*this);
  _transform->update();
}

void Node::SetBlocksTouches(bool blocks) {
  _blocksTouches = blocks;
  setAcceptedMouseButtons(blocks ? Qt::LeftButton : Qt::NoButton);
}

Node::ChildItem Node::ChildItem::Of(QQuickItem& item) {
  auto* node = qobject_cast<Node*>(&item);
  // Only a flat draws on a surface of its own, and its body never changes.
  return {.item = &item,
          .node = node,
          .isWorldNode = qobject_cast<WorldNode*>(node) != nullptr,
          .isSurface = !node && qobject_cast<Surface*>(&item),
          .surface = node ? qobject_cast<Surface*>(node->Body()) : nullptr};
}

const std::vector<Node::ChildItem>& Node::ChildItems() {
  if (!std::exchange(_childItemsKnown, true)) {
    _childItems.clear();
    for (QQuickItem* child : childItems()) _childItems.push_back(ChildItem::Of(*child));
  }
  return _childItems;
}

bool ShownState::Note(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData& data) {
  switch (change) {
    case QQuickItem::ItemChildAddedChange:
    case QQuickItem::ItemChildRemovedChange: return true;
    case QQuickItem::ItemVisibleHasChanged: shown = data.boolValue; break;
    case QQuickItem::ItemOpacityHasChanged: opacity = data.realValue; break;
    default: break;
  }
  return false;
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
  if (_state.Note(change, data)) _childItemsKnown = false;
  QQuickItem::itemChange(change, data);
}

void Node::componentComplete() {
  QQuickItem::componentComplete();
  // This only queues the node; OnCreated follows from Wake or when the loop next starts new nodes.
  PerRun<NodeLoop>().Add(*this);
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // The pivot moves with the size, so the transform must be worked out again.
  if (_transform) _transform->update();
}

void Node::mousePressEvent(QMouseEvent* event) {
  event->setAccepted(_blocksTouches);
}

}  // namespace marma
