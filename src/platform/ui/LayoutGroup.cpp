/*
 * Arranges child items in rows, columns and grids. Changes to a rule, to the group's size or to
 * its children lead to Arrange, which picks the children that take room, has the subclass Measure
 * them, publishes the padded result as the implicit size and then has the subclass Place them. The
 * setters just store a rule and emit a signal; the connections made in the constructors do the
 * rest.
 */
#include "platform/ui/LayoutGroup.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

#include "platform/scene/Tree.h"

namespace marma {
namespace {

/// Forgives the rounding in a cell width that was worked out to fit exactly.
constexpr qreal kFitTolerance = 0.5;

// A plain item reports itself invisible while its parent is hidden, so isVisible() tells nothing
// about the child then, and it is counted as taking room. The child must have a parent.
bool TakesRoom(QQuickItem* child) {
  if (const auto* node = qobject_cast<Node*>(child)) return node->IsActive();
  // A Repeater is an item among the ones it creates; counting it would add one more gap to the
  // row.
  if (child->inherits("QQuickRepeater")) return false;
  return child->isVisible() || !child->parentItem()->isVisible();
}

}  // namespace

LayoutGroup::LayoutGroup(Qt::Alignment alignment, QQuickItem* parent) : Node(parent), _alignment(alignment) {
  connect(this, &LayoutGroup::rulesChanged, this, &LayoutGroup::Arrange);
  connect(this, &QQuickItem::childrenChanged, this, &LayoutGroup::Arrange);
}

// The children still signal while the base class lets go of them.
LayoutGroup::~LayoutGroup() {
  // The subclass is already gone here, and with it the Measure and Place that Arrange calls.
  disconnect(this, nullptr, this, nullptr);
  for (QQuickItem* child : childItems()) disconnect(child, nullptr, this, nullptr);
}

void LayoutGroup::SetSpacing(float spacing) {
  _spacing = spacing;
  emit rulesChanged();
}

void LayoutGroup::SetTopPadding(float top) {
  // Stored without the shared padding, which Margins adds back: with a padding of 10, a top of 25
  // is kept as 15.
  _topPadding = top - _padding;
  emit rulesChanged();
}

void LayoutGroup::SetPadding(float sides, float top, float bottom) {
  // Cleared first, because SetTopPadding subtracts it. That call also emits the one signal, after
  // the other sides are stored.
  _padding = 0;
  _sidePadding = sides;
  _bottomPadding = bottom;
  SetTopPadding(top);
}

QMarginsF LayoutGroup::Margins() const {
  return QMarginsF(_sidePadding, _topPadding, _sidePadding, _bottomPadding) + _padding;
}

std::optional<qreal> LayoutGroup::GivenWidth() const {
  // True only for a width set from outside, so the implicit width that Arrange publishes is not
  // mistaken for a limit.
  if (!widthValid()) return std::nullopt;
  return size().shrunkBy(Margins()).width();
}

// Centres first, then lets each named side override its axis: 40 wide in an area from 0 to 100
// starts at 30, at 0 with AlignLeft and at 60 with AlignRight.
QRectF LayoutGroup::Aligned(QSizeF size, const QRectF& area) const {
  QRectF placed({}, size);
  placed.moveCenter(area.center());
  if (_alignment & Qt::AlignLeft) placed.moveLeft(area.left());
  if (_alignment & Qt::AlignRight) placed.moveRight(area.right());
  if (_alignment & Qt::AlignTop) placed.moveTop(area.top());
  if (_alignment & Qt::AlignBottom) placed.moveBottom(area.bottom());
  return placed;
}

void LayoutGroup::componentComplete() {
  Node::componentComplete();
  Arrange();
}

void LayoutGroup::geometryChange(const QRectF& now, const QRectF& before) {
  Node::geometryChange(now, before);
  // Children are positioned relative to the group, so moving it changes nothing for them.
  if (now.size() != before.size()) Arrange();
}

void LayoutGroup::itemChange(ItemChange change, const ItemChangeData& data) {
  Node::itemChange(change, data);
  if (change == ItemChildAddedChange) Watch(*data.item);
  if (change == ItemChildRemovedChange) disconnect(data.item, nullptr, this, nullptr);
}

void LayoutGroup::Watch(QQuickItem& child) {
  connect(&child, &QQuickItem::widthChanged, this, &LayoutGroup::Arrange);
  connect(&child, &QQuickItem::heightChanged, this, &LayoutGroup::Arrange);
  if (auto* node = qobject_cast<Node*>(&child)) {
    connect(node, &Node::activeChanged, this, &LayoutGroup::Arrange);
    connect(node, &Node::siblingIndexChanged, this, &LayoutGroup::Arrange);
  } else {
    connect(&child, &QQuickItem::visibleChanged, this, &LayoutGroup::Arrange);
  }
  // A Repeater moves its items into order after adding them, and tells nobody.
  polish();
}

void LayoutGroup::Arrange() {
  // Resizing children or the group below signals back into this method; _arranging stops that from
  // recursing.
  if (!isComponentComplete() || IsDestroyed() || _arranging) return;
  const QScopedValueRollback arranging(_arranging, true);
  QList<QQuickItem*> items = Tree::ChildrenOf(*this);
  items.removeIf(std::not_fn(TakesRoom));

  const QSizeF before = size();
  QSizeF needed = Measure(items);
  const QSizeF padded = needed.grownBy(Margins());
  setImplicitSize(padded.width(), padded.height());
  // Children may be bound to the size that has just changed.
  if (size() != before) needed = Measure(items);
  Place(items, boundingRect() - Margins(), needed);
}

QSizeF RowGroup::Measure(Items items) {
  const std::optional<qreal> room = _stretch ? GivenWidth() : std::nullopt;
  QSizeF needed(Gaps(items.size()), 0);
  for (QQuickItem* item : items) {
    // With 320 of room, three items and a spacing of 10, each gets (320 - 20) / 3 = 100. The width
    // is set before the height is read, since a height may depend on it.
    if (room) item->setWidth((*room - Gaps(items.size())) / static_cast<qreal>(items.size()));
    needed = {needed.width() + item->width(), std::max(needed.height(), item->height())};
  }
  return needed;
}

void RowGroup::Place(Items items, const QRectF& area, QSizeF needed) {
  // Walks leftwards from the block's right edge: from 300, with a spacing of 10, items 100 and 80
  // wide land at 200 and 110.
  qreal right = Aligned(needed, area).right();
  for (QQuickItem* item : items) {
    item->setPosition({right - item->width(), Aligned(item->size(), area).top()});
    right -= item->width() + _spacing;
  }
}

QSizeF ColumnGroup::Measure(Items items) {
  const std::optional<qreal> room = _stretch ? GivenWidth() : std::nullopt;
  QSizeF needed(0, Gaps(items.size()));
  for (QQuickItem* item : items) {
    if (room) item->setWidth(*room);
    needed = {std::max(needed.width(), item->width()), needed.height() + item->height()};
  }
  return needed;
}

void ColumnGroup::Place(Items items, const QRectF& area, QSizeF needed) {
  qreal top = Aligned(needed, area).top();
  for (QQuickItem* item : items) {
    item->setPosition({Aligned(item->size(), area).left(), top});
    top += item->height() + _spacing;
  }
}

GridGroup::GridGroup(QQuickItem* parent) : LayoutGroup(Qt::AlignTop, parent) {
  // The base constructor already ties rulesChanged to Arrange, so forwarding is enough to
  // rearrange.
  connect(this, &GridGroup::cellsChanged, this, &LayoutGroup::rulesChanged);
}

void GridGroup::SetCellSize(Vec2 size) {
  _cellSize = {size.x, size.y};
  emit cellsChanged();
}

void GridGroup::SetColumns(int columns) {
  _columns = columns;
  emit cellsChanged();
}

QSizeF GridGroup::Cell(Items items) const {
  QSizeF cell = _cellSize;
  // Empty means that either side is zero or less. A size with one positive side still acts as a
  // minimum for that side below.
  if (!cell.isEmpty()) return cell;
  for (const QQuickItem* item : items) cell = cell.expandedTo(item->size());
  return cell;
}

std::size_t GridGroup::ColumnCount(Items items) const {
  if (_columns > 0) return static_cast<std::size_t>(_columns);
  const std::optional<qreal> room = GivenWidth();
  const qreal step = Cell(items).width() + _spacing;
  if (!room || step <= 0) return std::max<std::size_t>(items.size(), 1);
  // Adds one spacing because n cells have n - 1 gaps: a room of 320 with cells of 100 and a
  // spacing of 10 gives 330.5 / 110, so 3. At least 1, as callers divide by it.
  return static_cast<std::size_t>(std::max(1.0, std::floor((*room + _spacing + kFitTolerance) / step)));
}

QSizeF GridGroup::Measure(Items items) {
  // Zero rows would otherwise yield a negative row gap.
  if (items.empty()) return {0, 0};
  if (!_cellSize.isEmpty()) {
    for (QQuickItem* item : items) item->setSize(_cellSize);
  }
  const QSizeF cell = Cell(items);
  const std::size_t columns = ColumnCount(items);
  // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
  const auto rows = static_cast<qreal>((items.size() + columns - 1) / columns);
  return {cell.width() * static_cast<qreal>(columns) + Gaps(columns), cell.height() * rows + RowSpacing() * (rows - 1)};
}

void GridGroup::Place(Items items, const QRectF& area, QSizeF needed) {
  const QRectF block = Aligned(needed, area);
  const std::size_t columns = ColumnCount(items);
  QRectF cell({}, Cell(items));
  for (std::size_t i = 0; i < items.size(); ++i) {
    // In 3 columns, item 4 goes to the second column from the right in the second row.
    cell.moveRight(block.right() - static_cast<qreal>(i % columns) * (cell.width() + _spacing));
    cell.moveTop(block.top() + static_cast<qreal>(i / columns) * (cell.height() + RowSpacing()));
    items[i]->setPosition(cell.center() - items[i]->boundingRect().center());
  }
}

}  // namespace marma
