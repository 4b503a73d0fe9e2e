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
    Surface* surface;
    size_t firstRank;
    size_t rankCount;
  };

  /// Those of the groups that the walk is in, then that of the node it is at.
  std::vector<Rank> ranks;
  std::vector<Seen> seen;
  /// The ranks of every flat seen, one after another.
  std::vector<Rank> seenRanks;
  /// The surfaces seen, in address order, and those seen in the frame before.
  std::vector<QQuickItem*> shown;
  std::vector<QQuickItem*> shownBefore;
  std::vector<QQuickItem*> onCanvas;
  /// The children of the items that the walk is in, one after another.
  std::vector<Node::ChildItem> children;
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
    const Below below{world, &world, qobject_cast<Surface*>(world.Body()), false};
    if (above) {
      const WorldNode::Placed placed{{above->WorldMatrix(), above->Orientation(), above->Position()},
                                     WorldNode::NewStamp()};
      VisitChildren(below, 1, &placed);
    } else {
      VisitChildren(below, 1, nullptr);
    }
    const std::vector<Rank>& ranks = _scratch.seenRanks;
    const auto ranksOf = [&](const Seen& seen) { return std::span(ranks).subspan(seen.firstRank, seen.rankCount); };
    std::ranges::sort(_scratch.seen, [&](const Seen& left, const Seen& right) {
      return std::ranges::lexicographical_compare(ranksOf(left), ranksOf(right));
    });
    std::vector<QQuickItem*>& shown = _scratch.shown;
    std::swap(shown, _scratch.shownBefore);
    shown.clear();
    for (const Seen& seen : _scratch.seen) {
      seen.surface->SetDrawOrder(static_cast<int>(shown.size()));
      shown.push_back(seen.surface);
    }
    // Every other surface on the canvas was hidden when it left the order, or when it failed to project, and is shown
    // again only when it comes back. So only those that have left since the frame before are hidden, of those still on
    // the canvas: one that has gone may have been freed.
    std::ranges::sort(shown);
    std::vector<QQuickItem*>& onCanvas = _scratch.onCanvas;
    const QList<QQuickItem*> canvasChildren = _canvas.childItems();
    onCanvas.assign(canvasChildren.begin(), canvasChildren.end());
    std::ranges::sort(onCanvas);
    for (QQuickItem* item : _scratch.shownBefore) {
      if (!std::ranges::binary_search(shown, item) && std::ranges::binary_search(onCanvas, item)) {
        item->setVisible(false);
      }
    }
  }

 private:
  /// What the tree has below an item: its own children, then those on its surface, if it has one.
  struct Below {
    QQuickItem& item;
    /// The item as a node, whose children are known without asking Qt; null for a plain item.
    Node* node;
    Surface* surface;
    /// The plain items on a flat are its picture, and make up most of the tree. No world node is looked for in them.
    bool isPicture;
  };

  static Below BelowNode(const Node::ChildItem& child, bool isPicture) {
    return {*child.node, child.node, child.surface, isPicture};
  }

  /// Walks the children as Tree::ChildrenOf lists them, carrying the placement of the nearest world node above, so
  /// that no node climbs the tree for its own.
  void VisitChildren(const Below& below, qreal opacity, const WorldNode::Placed* above) {
    // Copied, as a visit may add to them or take from them; to the end of a stack that the visits below leave as they
    // found it, so that no frame allocates for it.
    std::vector<Node::ChildItem>& copies = _scratch.children;
    const size_t first = copies.size();
    if (below.node) {
      copies.insert(copies.end(), below.node->ChildItems().begin(), below.node->ChildItems().end());
    } else {
      for (QQuickItem* child : below.item.childItems()) copies.push_back(Node::ChildItem::Of(*child));
    }
    if (below.surface) {
      if (below.isPicture) {
        copies.insert(copies.end(), below.surface->WorldNodeChildren().begin(),
                      below.surface->WorldNodeChildren().end());
      } else {
        for (QQuickItem* child : below.surface->childItems()) copies.push_back(Node::ChildItem::Of(*child));
      }
    }
    const size_t end = copies.size();
    // By value, as the stack may move as the walk goes deeper.
    for (size_t index = first; index < end; ++index) Visit(copies[index], below.isPicture, opacity, above);
    copies.resize(first);
  }

  void Visit(Node::ChildItem child, bool inPicture, qreal opacity, const WorldNode::Placed* above) {
    // What is on the canvas has been visited under its owner.
    if (child.item == _viewport) return;
    if (Node* node = child.node) {
      // Of a picture's many items, only the type is read.
      if ((inPicture && !child.isWorldNode) || !node->IsShown() || node->IsDestroyed()) return;
      if (child.isWorldNode) {
        VisitWorldNode(child, opacity * node->OwnOpacity(), above);
      } else {
        VisitChildren(BelowNode(child, false), opacity * node->OwnOpacity(), above);
      }
    } else if (!inPicture && !child.isSurface && child.item->isVisible()) {
      VisitChildren({*child.item, nullptr, nullptr, false}, opacity * child.item->opacity(), above);
    }
  }

  void VisitWorldNode(Node::ChildItem child, qreal opacity, const WorldNode::Placed* above) {
    auto& node = static_cast<WorldNode&>(*child.node);
    const WorldNode::Placed& placed = node.PlacedUnder(above);
    // Only a flat has a surface.
    Surface* surface = child.surface;
    auto* flat = surface ? static_cast<Flat*>(&node) : nullptr;
    if (flat && !flat->Project(_sight, placed)) {
      if (surface->Holder() != &_canvas || surface->IsShown()) surface->setVisible(false);
      return;
    }

    std::vector<Rank>& ranks = _scratch.ranks;
    ranks.push_back({node.SortingOrder(), ranks.empty() ? Nearness(placed.placement.position) : 0, _listed++});
    if (flat) {
      // Set only when they differ, as most stand as they stood, and asking Qt costs more than asking the surface.
      if (surface->Holder() != &_canvas) surface->setParentItem(&_canvas);
      if (surface->OwnOpacity() != opacity) surface->setOpacity(opacity);
      if (!surface->IsShown()) surface->setVisible(true);
      std::vector<Rank>& seenRanks = _scratch.seenRanks;
      _scratch.seen.push_back({surface, seenRanks.size(), ranks.size()});
      seenRanks.insert(seenRanks.end(), ranks.begin(), ranks.end());
    }
    if (!node.IsSortingGroup()) ranks.pop_back();
    VisitChildren(BelowNode(child, flat != nullptr), opacity, &placed);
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
