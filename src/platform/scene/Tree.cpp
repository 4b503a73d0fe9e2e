/*
 * Shows Qt's item tree as if surfaces were not in it. ParentOf steps from a surface to its owner,
 * and ChildrenOf lists a surface's children after the owner's own, so the two must agree on where
 * an item belongs. The other walks here, layout included, go through these two. Surface also keeps
 * a list of its world nodes, which is dropped when its children change and rebuilt when next asked
 * for.
 */
#include "platform/scene/Tree.h"

#include "platform/scene/WorldNode.h"

namespace marma {
namespace {

void AppendSubtree(QQuickItem& item, std::vector<QQuickItem*>& items) {
  items.push_back(&item);
  for (QQuickItem* child : Tree::ChildrenOf(item)) AppendSubtree(*child, items);
}

// Stops at each node it finds, so nodes below that one are not listed, while plain items are
// looked through.
void AppendNearestNodes(QQuickItem& item, std::vector<Node*>& nodes) {
  for (QQuickItem* child : Tree::ChildrenOf(item)) {
    if (auto* node = qobject_cast<Node*>(child)) {
      nodes.push_back(node);
    } else {
      AppendNearestNodes(*child, nodes);
    }
  }
}

// Sizes travel down the tree and implicit sizes travel up, so each item is polished before and after its children.
void Polish(QQuickItem& item) {
  item.ensurePolished();
  const QList<QQuickItem*> children = Tree::ChildrenOf(item);
  if (children.isEmpty()) return;
  // Polishing runs layout code that may delete siblings still to come. The guarded copies turn
  // null then, which the check below catches before the item is used.
  for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
    const auto* node = qobject_cast<Node*>(child);
    if (child && (!node || node->IsActive())) Polish(*child);
  }
  item.ensurePolished();
}

}  // namespace

// Sets only the QObject parent, by which the owner frees the surface. The parent item, which
// decides where it is drawn, is set separately.
Surface::Surface(Node& owner) : _owner(owner), _state(*this) {
  setParent(&owner);
}

const std::vector<Node::ChildItem>& Surface::WorldNodeChildren() {
  // Sorted out when asked for, as a child is added before it is fully built.
  if (!std::exchange(_worldNodesKnown, true)) {
    _worldNodes.clear();
    for (QQuickItem* child : childItems()) {
      const Node::ChildItem described = Node::ChildItem::Of(*child);
      if (described.isWorldNode) _worldNodes.push_back(described);
    }
  }
  return _worldNodes;
}

void Surface::itemChange(ItemChange change, const ItemChangeData& data) {
  if (_state.Note(change, data)) _worldNodesKnown = false;
  // Follows the parent item, and becomes null when the surface is taken out of the tree.
  if (change == ItemParentHasChanged) _holder = data.item;
  QQuickItem::itemChange(change, data);
}

QQuickItem* Tree::ParentOf(const QQuickItem& item) {
  auto* surface = qobject_cast<Surface*>(item.parentItem());
  return surface ? &surface->Owner() : item.parentItem();
}

QList<QQuickItem*> Tree::ChildrenOf(QQuickItem& item) {
  QList<QQuickItem*> children = item.childItems();
  if (auto* node = qobject_cast<Node*>(&item)) {
    if (auto* surface = qobject_cast<Surface*>(node->Body())) children += surface->childItems();
  }
  // A surface is left out wherever it hangs, as its children are already listed under its owner
  // and would otherwise turn up twice. Nodes marked as destroyed are left out though Qt still
  // holds them.
  children.removeIf([](QQuickItem* child) {
    const auto* node = qobject_cast<Node*>(child);
    return node ? node->IsDestroyed() : qobject_cast<Surface*>(child) != nullptr;
  });
  return children;
}

bool Tree::IsWithin(const QQuickItem& item, const QQuickItem& ancestor) {
  for (const QQuickItem* above = &item; above; above = ParentOf(*above)) {
    if (above == &ancestor) return true;
  }
  return false;
}

std::vector<QQuickItem*> Tree::Flatten(QQuickItem& root) {
  std::vector<QQuickItem*> items;
  AppendSubtree(root, items);
  return items;
}

std::vector<Node*> Tree::NodesBelow(QQuickItem& item) {
  std::vector<Node*> nodes;
  AppendNearestNodes(item, nodes);
  return nodes;
}

std::string Tree::PathOf(const QQuickItem& item) {
  // Only the item itself falls back on its class name; nameless ancestors are skipped. A nameless
  // QQuickItem in a nameless item under "Board" gives "Board/QQuickItem".
  QStringList names{item.objectName().isEmpty() ? item.metaObject()->className() : item.objectName()};
  for (const QQuickItem* above = ParentOf(item); above; above = ParentOf(*above)) {
    if (!above->objectName().isEmpty()) names.prepend(above->objectName());
  }
  return FromQt(names.join('/'));
}

void UpdateLayout(QQuickItem& item) {
  Polish(item);
}

}  // namespace marma
