#include "platform/scene/World.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/core/Runtime.h"
#include "platform/scene/Flat.h"
#include "platform/scene/Tree.h"

namespace marma {
namespace {

/// Things this close in depth are drawn as listed, so that rounding cannot make them flicker.
constexpr float kDepthStep = 0.001f;

struct Worlds {
  std::vector<Weak<World>> all;
};

/// A thing's place among those it is sorted with; the greater is drawn later.
struct Rank {
  int order;
  long nearness;
  int listed;
  auto operator<=>(const Rank&) const = default;
};

/// Walks a world once, projecting its flats onto the canvas and ranking them.
class Projector {
 public:
  Projector(const Camera& camera, QQuickItem& canvas)
      : _sight{camera, camera.Projection(), camera.Position()}, _canvas(canvas), _viewport(canvas.parentItem()) {}

  void Show(Node& world) {
    const auto* above = world.FindInParents<WorldNode>();
    if (above) {
      const WorldPlacement placement{above->WorldMatrix(), above->Orientation(), above->Position()};
      VisitChildren(BelowNode(world, false), 1, &placement);
    } else {
      VisitChildren(BelowNode(world, false), 1, nullptr);
    }
    std::ranges::sort(_seen, {}, &Seen::ranks);
    QSet<QQuickItem*> shown;
    for (const Seen& seen : _seen) {
      seen.surface->setZ(static_cast<qreal>(shown.size()));
      shown.insert(seen.surface);
    }
    const QList<QQuickItem*> onCanvas = _canvas.childItems();
    for (QQuickItem* surface : onCanvas) {
      if (!shown.contains(surface)) surface->setVisible(false);
    }
  }

 private:
  struct Seen {
    QQuickItem* surface;
    /// Those of the groups that it is in, then its own.
    std::vector<Rank> ranks;
  };

  /// What the tree has below an item: its own children, then those on its surface, if it has one.
  struct Below {
    QQuickItem& item;
    Surface* surface;
    /// The plain items on a flat are its picture, and make up most of the tree. No world node is looked for in them.
    bool isPicture;
  };

  static Below BelowNode(Node& node, bool isPicture) { return {node, qobject_cast<Surface*>(node.Body()), isPicture}; }

  /// Walks the children as Tree::ChildrenOf lists them, carrying the placement of the nearest world node above, so
  /// that no node climbs the tree for its own.
  void VisitChildren(const Below& below, qreal opacity, const WorldPlacement* above) {
    const auto visit = [&](QQuickItem* child) {
      // What is on the canvas has been visited under its owner.
      if (child == _viewport) return;
      auto* node = qobject_cast<WorldNode*>(child);
      // Of a picture's many items, only the type is read.
      if ((!node && below.isPicture) || !child->isVisible()) return;
      if (node) {
        if (!node->IsDestroyed()) Visit(*node, opacity * node->opacity(), above);
      } else {
        if (auto* plainNode = qobject_cast<Node*>(child)) {
          if (!plainNode->IsDestroyed()) VisitChildren(BelowNode(*plainNode, false), opacity * child->opacity(), above);
        } else if (!qobject_cast<Surface*>(child)) {
          VisitChildren({*child, nullptr, false}, opacity * child->opacity(), above);
        }
      }
    };
    const QList<QQuickItem*> children = below.item.childItems();
    for (QQuickItem* child : children) visit(child);
    if (!below.surface) return;
    if (below.isPicture) {
      // Copied, as a visit may add to it or take from it.
      const std::vector<QQuickItem*> worldNodes = below.surface->WorldNodeChildren();
      for (QQuickItem* child : worldNodes) visit(child);
    } else {
      const QList<QQuickItem*> onSurface = below.surface->childItems();
      for (QQuickItem* child : onSurface) visit(child);
    }
  }

  void Visit(WorldNode& node, qreal opacity, const WorldPlacement* above) {
    const WorldPlacement placement = node.PlacementUnder(above);
    auto* flat = qobject_cast<Flat*>(&node);
    if (flat && !flat->Project(_sight, placement)) {
      flat->Body()->setVisible(false);
      return;
    }

    _ranks.push_back({node.SortingOrder(), _ranks.empty() ? Nearness(placement.position) : 0, _listed++});
    if (flat) {
      QQuickItem* surface = flat->Body();
      surface->setParentItem(&_canvas);
      surface->setOpacity(opacity);
      surface->setVisible(true);
      _seen.push_back({surface, _ranks});
    }
    if (!node.IsSortingGroup()) _ranks.pop_back();
    VisitChildren(BelowNode(node, flat != nullptr), opacity, &placement);
    if (node.IsSortingGroup()) _ranks.pop_back();
  }

  long Nearness(Vec3 position) const {
    return -std::lround(_sight.projection.map(QVector4D(ToQt(position), 1)).w() / kDepthStep);
  }

  Sight _sight;
  QQuickItem& _canvas;
  const QQuickItem* _viewport;
  std::vector<Rank> _ranks;
  std::vector<Seen> _seen;
  int _listed = 0;
};

}  // namespace

World::World(QQuickItem* parent) : Node(parent), _viewport(new QQuickItem(this)), _canvas(new QQuickItem(_viewport)) {
  _viewport->setZ(1);
  std::vector<Weak<World>>& worlds = PerRun<Worlds>().all;
  std::erase(worlds, nullptr);
  worlds.emplace_back(this);
}

World* World::Main() {
  World* newest = nullptr;
  for (const Weak<World>& world : PerRun<Worlds>().all | std::views::reverse) {
    if (world && world->IsActiveInHierarchy()) return world.Get();
    if (!newest) newest = world.Get();
  }
  return newest;
}

void World::updatePolish() {
  if (!_camera || !isVisible()) return;
  const QRectF pixels = _camera->PixelRect();
  _viewport->setPosition(pixels.topLeft());
  _viewport->setSize(pixels.size());
  _viewport->setClip(pixels != boundingRect());
  _canvas->setPosition(-pixels.topLeft());
  Projector(*_camera, *_canvas).Show(*this);
}

}  // namespace marma
