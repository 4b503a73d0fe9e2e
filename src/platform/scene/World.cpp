#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>

#include "platform/core/Runtime.h"
#include "platform/scene/Flat.h"
#include "platform/scene/Tree.h"

namespace marma {

/// What a walk of the world gathers, kept from frame to frame so that a frame allocates nothing for it.
struct World::Scratch {
  /// A thing's place among those it is sorted with; the greater is drawn later.
  struct Rank {
    int order;
    long nearness;
    int listed;
    auto operator<=>(const Rank&) const = default;
  };
  /// A flat that the camera sees, with its ranks in `seenRanks`: those of the groups that it is in, then its own.
  struct Seen {
    QQuickItem* surface;
    size_t firstRank;
    size_t rankCount;
  };

  /// Those of the groups that the walk is in, then that of the node it is at.
  std::vector<Rank> ranks;
  std::vector<Seen> seen;
  /// The ranks of every flat seen, one after another.
  std::vector<Rank> seenRanks;
  std::vector<QQuickItem*> shown;
  std::vector<QQuickItem*> worldNodes;
  /// The camera as the last frame saw it.
  std::optional<Sight> sight;
};

namespace {

using Rank = World::Scratch::Rank;
using Seen = World::Scratch::Seen;

/// Things this close in depth are drawn as listed, so that rounding cannot make them flicker.
constexpr float kDepthStep = 0.001f;

struct Worlds {
  std::vector<Weak<World>> all;
};

/// Walks a world once, projecting its flats onto the canvas and ranking them.
class Projector {
 public:
  Projector(QQuickItem& canvas, World::Scratch& scratch)
      : _sight(*scratch.sight), _canvas(canvas), _viewport(canvas.parentItem()), _scratch(scratch) {}

  void Show(Node& world) {
    _scratch.ranks.clear();
    _scratch.seenRanks.clear();
    _scratch.seen.clear();
    const auto* above = world.FindInParents<WorldNode>();
    if (above) {
      const WorldNode::Placed placed{{above->WorldMatrix(), above->Orientation(), above->Position()},
                                     WorldNode::NewStamp()};
      VisitChildren(BelowNode(world, false), 1, &placed);
    } else {
      VisitChildren(BelowNode(world, false), 1, nullptr);
    }
    const std::vector<Rank>& ranks = _scratch.seenRanks;
    const auto ranksOf = [&](const Seen& seen) { return std::span(ranks).subspan(seen.firstRank, seen.rankCount); };
    std::ranges::sort(_scratch.seen, [&](const Seen& left, const Seen& right) {
      return std::ranges::lexicographical_compare(ranksOf(left), ranksOf(right));
    });
    std::vector<QQuickItem*>& shown = _scratch.shown;
    shown.clear();
    for (const Seen& seen : _scratch.seen) {
      seen.surface->setZ(static_cast<qreal>(shown.size()));
      shown.push_back(seen.surface);
    }
    std::ranges::sort(shown);
    const QList<QQuickItem*> onCanvas = _canvas.childItems();
    for (QQuickItem* surface : onCanvas) {
      if (!std::ranges::binary_search(shown, surface)) surface->setVisible(false);
    }
  }

 private:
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
  void VisitChildren(const Below& below, qreal opacity, const WorldNode::Placed* above) {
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
      // Copied, as a visit may add to it or take from it; to the end of a stack that the visits below leave as they
      // found it, so that no frame allocates for it.
      std::vector<QQuickItem*>& copies = _scratch.worldNodes;
      const size_t first = copies.size();
      copies.insert(copies.end(), below.surface->WorldNodeChildren().begin(), below.surface->WorldNodeChildren().end());
      const size_t end = copies.size();
      for (size_t index = first; index < end; ++index) visit(copies[index]);
      copies.resize(first);
    } else {
      const QList<QQuickItem*> onSurface = below.surface->childItems();
      for (QQuickItem* child : onSurface) visit(child);
    }
  }

  void Visit(WorldNode& node, qreal opacity, const WorldNode::Placed* above) {
    const WorldNode::Placed& placed = node.PlacedUnder(above);
    auto* flat = qobject_cast<Flat*>(&node);
    if (flat && !flat->Project(_sight, placed)) {
      flat->Body()->setVisible(false);
      return;
    }

    std::vector<Rank>& ranks = _scratch.ranks;
    ranks.push_back({node.SortingOrder(), ranks.empty() ? Nearness(placed.placement.position) : 0, _listed++});
    if (flat) {
      QQuickItem* surface = flat->Body();
      surface->setParentItem(&_canvas);
      surface->setOpacity(opacity);
      surface->setVisible(true);
      std::vector<Rank>& seenRanks = _scratch.seenRanks;
      _scratch.seen.push_back({surface, seenRanks.size(), ranks.size()});
      seenRanks.insert(seenRanks.end(), ranks.begin(), ranks.end());
    }
    if (!node.IsSortingGroup()) ranks.pop_back();
    VisitChildren(BelowNode(node, flat != nullptr), opacity, &placed);
    if (node.IsSortingGroup()) ranks.pop_back();
  }

  long Nearness(Vec3 position) const {
    return -std::lround(_sight.projection.map(QVector4D(ToQt(position), 1)).w() / kDepthStep);
  }

  const Sight& _sight;
  QQuickItem& _canvas;
  const QQuickItem* _viewport;
  World::Scratch& _scratch;
  int _listed = 0;
};

}  // namespace

World::World(QQuickItem* parent)
    : Node(parent),
      _viewport(new QQuickItem(this)),
      _canvas(new QQuickItem(_viewport)),
      _scratch(std::make_unique<Scratch>()) {
  _viewport->setZ(1);
  std::vector<Weak<World>>& worlds = PerRun<Worlds>().all;
  std::erase(worlds, nullptr);
  worlds.emplace_back(this);
}

World::~World() = default;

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
  std::optional<Sight>& sight = _scratch->sight;
  const QMatrix4x4 projection = _camera->Projection();
  const Vec3 eye = _camera->Position();
  if (!sight || &sight->camera != _camera || projection != sight->projection || eye != sight->eye) {
    sight.emplace(*_camera, projection, eye, WorldNode::NewStamp());
  }
  Projector(*_canvas, *_scratch).Show(*this);
}

}  // namespace marma
