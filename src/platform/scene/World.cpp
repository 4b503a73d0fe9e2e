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
      : _camera(camera), _projection(camera.Projection()), _canvas(canvas) {}

  void Show(QQuickItem& world) {
    VisitChildren(world, 1);
    std::ranges::sort(_seen, {}, &Seen::ranks);
    QSet<QQuickItem*> shown;
    for (const Seen& seen : _seen) {
      seen.surface->setZ(static_cast<qreal>(shown.size()));
      shown.insert(seen.surface);
    }
    for (QQuickItem* surface : _canvas.childItems()) {
      if (!shown.contains(surface)) surface->setVisible(false);
    }
  }

 private:
  struct Seen {
    QQuickItem* surface;
    /// Those of the groups that it is in, then its own.
    std::vector<Rank> ranks;
  };

  void VisitChildren(QQuickItem& item, qreal opacity) {
    // The plain items on a flat are its picture, and make up most of the tree. No world node is looked for in them.
    const bool holdsPicture = qobject_cast<Flat*>(&item) != nullptr;
    for (QQuickItem* child : Tree::ChildrenOf(item)) {
      if (!child->isVisible()) continue;
      if (auto* node = qobject_cast<WorldNode*>(child)) {
        Visit(*node, opacity * node->opacity());
      } else if (!holdsPicture) {
        VisitChildren(*child, opacity * child->opacity());
      }
    }
  }

  void Visit(WorldNode& node, qreal opacity) {
    auto* flat = qobject_cast<Flat*>(&node);
    if (flat && !flat->Project(_camera, _projection)) {
      flat->Body()->setVisible(false);
      return;
    }

    _ranks.push_back({node.SortingOrder(), _ranks.empty() ? Nearness(node) : 0, _listed++});
    if (flat) {
      QQuickItem* surface = flat->Body();
      surface->setParentItem(&_canvas);
      surface->setOpacity(opacity);
      surface->setVisible(true);
      _seen.push_back({surface, _ranks});
    }
    if (!node.IsSortingGroup()) _ranks.pop_back();
    VisitChildren(node, opacity);
    if (node.IsSortingGroup()) _ranks.pop_back();
  }

  long Nearness(const WorldNode& node) const {
    return -std::lround(_projection.map(QVector4D(ToQt(node.Position()), 1)).w() / kDepthStep);
  }

  const Camera& _camera;
  QMatrix4x4 _projection;
  QQuickItem& _canvas;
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
