#include "tests/support/scene/Sight.h"

#include "platform/scene/Collider.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tree.h"
#include "platform/scene/World.h"

namespace marma::testing {
namespace {

constexpr qreal kFaintestSeen = 0.01;
/// The middle first, then outwards: the middle of a card in a fan may lie under its neighbour.
constexpr qreal kAimingPoints[] = {0.5, 0.3, 0.7, 0.1, 0.9};

/// The item that has the rectangle: for a thing on the board, its projected surface.
QQuickItem& Drawn(QQuickItem& item) {
  auto* flat = qobject_cast<Flat*>(&item);
  return flat ? *flat->Body() : item;
}

QRectF InWindow(const QQuickItem& item) {
  return item.mapRectToScene({{}, item.size()});
}

}  // namespace

bool IsShown(QQuickItem& item) {
  qreal opacity = 1;
  for (const QQuickItem* above = &Drawn(item); above; above = above->parentItem()) opacity *= above->opacity();
  return item.isVisible() && Drawn(item).isVisible() && opacity >= kFaintestSeen;
}

bool IsSeen(QQuickItem& item) {
  if (!IsShown(item)) return false;
  const QQuickItem& drawn = Drawn(item);
  // A node without a size only groups others, or marks a place.
  if (drawn.size().isEmpty()) return true;
  QRectF area = InWindow(drawn);
  for (const QQuickItem* above = drawn.parentItem(); above; above = above->parentItem()) {
    if (above->clip()) area &= InWindow(*above);
  }
  return area.width() >= 1 && area.height() >= 1;
}

std::string SeenText(QQuickItem& root) {
  QStringList lines;
  for (QQuickItem* item : Tree::Flatten(root)) {
    const bool isText = item->inherits("QQuickText") || item->inherits("QQuickTextInput");
    // Without the marks by which labels fix the direction of a line and of a name.
    if (isText && IsSeen(*item)) {
      lines +=
          item->property("text").toString().remove(u'\u200f').remove(u'\u200e').remove(u'\u2068').remove(u'\u2069');
    }
  }
  lines.removeAll(QString());
  lines.removeDuplicates();
  return FromQt(lines.join('\n'));
}

Vec2 CentreOf(const QQuickItem& item) {
  if (const auto* node = qobject_cast<const WorldNode*>(&item)) {
    const Vec3 point = node->FindInParents<World>()->GetCamera().WorldToScreen(node->Position());
    return {point.x, point.y};
  }
  return Stage::Current().ToScreen(item.mapToScene({item.width() / 2, item.height() / 2}));
}

const QQuickItem* ClippingAncestor(const QQuickItem& item) {
  for (const QQuickItem* above = item.parentItem(); above != &Stage::Current().Root(); above = above->parentItem()) {
    if (!above || above->clip()) return above;
  }
  return nullptr;
}

Reach TryToReach(QQuickItem& item) {
  QQuickItem* aimedAt = &item;
  if (auto* node = qobject_cast<WorldNode*>(&item)) {
    if (auto* collider = node->Find<Collider>({}, Node::Search::ActiveOnly)) aimedAt = collider;
  }
  const QQuickItem& drawn = Drawn(*aimedAt);
  const std::string path = Tree::PathOf(item);
  if (!drawn.isEnabled()) return {{}, path + " is disabled"};
  if (drawn.size().isEmpty()) return {{}, path + " has no size"};

  std::string obstacle = path + " takes no touches";
  for (const qreal down : kAimingPoints) {
    for (const qreal across : kAimingPoints) {
      const Vec2 point = Stage::Current().ToScreen(drawn.mapToScene({across * drawn.width(), down * drawn.height()}));
      const QQuickItem* hit = TouchTargetAt(point);
      if (!hit) continue;
      if (Tree::IsWithin(*hit, item) || Tree::IsWithin(item, *hit)) return {point, {}};
      obstacle = path + " takes no touches or is covered: they go to " + Tree::PathOf(*hit);
    }
  }
  return {{}, obstacle};
}

}  // namespace marma::testing
