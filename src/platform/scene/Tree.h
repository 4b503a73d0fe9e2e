#pragma once

#include <QQuickItem>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"

namespace marma {

/// Draws a node's children somewhere else in Qt's item tree, as the board does to sort them by depth.
class Surface : public QQuickItem {
  Q_OBJECT

 public:
  explicit Surface(Node& owner);
  Node& Owner() const { return _owner; }

  /// The world nodes among its children, in their order: all that the board needs to find among a picture's items.
  const std::vector<Node::ChildItem>& WorldNodeChildren();
  /// Says that its children have changed order. That one is added or taken away it notices itself.
  void Restack() { _worldNodesKnown = false; }

  /// What `parentItem()`, `isVisible()` and `opacity()` give, kept at hand for the board, which sets them every frame.
  QQuickItem* Holder() const { return _holder; }
  /// Sets `z`, which only the board sets, when it differs.
  void SetDrawOrder(int order) {
    if (order != std::exchange(_drawOrder, order)) setZ(order);
  }
  bool IsShown() const { return _state.shown; }
  qreal OwnOpacity() const { return _state.opacity; }

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  Node& _owner;
  std::vector<Node::ChildItem> _worldNodes;
  QQuickItem* _holder = nullptr;
  int _drawOrder = 0;
  ShownState _state;
  bool _worldNodesKnown = false;
};

/// The scene's tree as the game sees it: Qt's item tree, with what is on a surface back under its owner.
namespace Tree {

QQuickItem* ParentOf(const QQuickItem& item);
QList<QQuickItem*> ChildrenOf(QQuickItem& item);
/// Whether `item` is `ancestor` or lies below it.
bool IsWithin(const QQuickItem& item, const QQuickItem& ancestor);
/// `root` and all below it, parents before their children.
std::vector<QQuickItem*> Flatten(QQuickItem& root);
/// The nearest nodes below `item`.
std::vector<Node*> NodesBelow(QQuickItem& item);
/// The names from the root down to `item`, joined by slashes, for messages.
std::string PathOf(const QQuickItem& item);

}  // namespace Tree

/// Brings the layouts of `item` and all below it up to date now, so that they can be measured before the next draw.
void UpdateLayout(QQuickItem& item);

}  // namespace marma
