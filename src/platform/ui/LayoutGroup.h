#pragma once

#include <QMarginsF>
#include <optional>
#include <span>

#include "platform/scene/Node.h"

namespace marma {

/// Places its active children in sibling order, and is as large as they need unless it is given a size. It rearranges
/// inside every change, so it and its children can be measured at once.
class LayoutGroup : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(qreal spacing MEMBER _spacing NOTIFY rulesChanged)
  /// Added to each side's own padding.
  Q_PROPERTY(qreal padding MEMBER _padding NOTIFY rulesChanged)
  Q_PROPERTY(qreal sidePadding MEMBER _sidePadding NOTIFY rulesChanged)
  Q_PROPERTY(qreal topPadding MEMBER _topPadding NOTIFY rulesChanged)
  Q_PROPERTY(qreal bottomPadding MEMBER _bottomPadding NOTIFY rulesChanged)
  /// Where the children go when there is room to spare. An axis that is not named is centred.
  Q_PROPERTY(Qt::Alignment alignment MEMBER _alignment NOTIFY rulesChanged)

 public:
  explicit LayoutGroup(Qt::Alignment alignment, QQuickItem* parent);
  ~LayoutGroup() override;

  float Spacing() const { return static_cast<float>(_spacing); }
  void SetSpacing(float spacing);
  float TopPadding() const { return static_cast<float>(Margins().top()); }
  void SetTopPadding(float top);
  void SetPadding(float sides, float top, float bottom);

 signals:
  void rulesChanged();

 protected:
  using Items = std::span<QQuickItem* const>;

  /// Gives the children their sizes, if the group decides them, and returns the room they need together.
  virtual QSizeF Measure(Items items) = 0;
  virtual void Place(Items items, const QRectF& area, QSizeF needed) = 0;

  /// The width inside the padding, when the group was given one.
  std::optional<qreal> GivenWidth() const;
  qreal Gaps(std::size_t count) const { return count > 0 ? _spacing * static_cast<qreal>(count - 1) : 0; }
  QRectF Aligned(QSizeF size, const QRectF& area) const;

  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override { Arrange(); }

  qreal _spacing = 0;

 private:
  QMarginsF Margins() const;
  void Watch(QQuickItem& child);
  void Arrange();

  qreal _padding = 0;
  qreal _sidePadding = 0;
  qreal _topPadding = 0;
  qreal _bottomPadding = 0;
  Qt::Alignment _alignment;
  bool _arranging = false;
};

/// Side by side, the first child at the right.
class RowGroup : public LayoutGroup {
  Q_OBJECT
  QML_ELEMENT
  /// The children share the row's width equally.
  TUNING(bool, stretch, false)

 public:
  explicit RowGroup(QQuickItem* parent = nullptr) : LayoutGroup(Qt::AlignCenter, parent) {}

 private:
  QSizeF Measure(Items items) override;
  void Place(Items items, const QRectF& area, QSizeF needed) override;
};

/// One under another.
class ColumnGroup : public LayoutGroup {
  Q_OBJECT
  QML_ELEMENT
  /// The children take the column's width.
  TUNING(bool, stretch, false)

 public:
  explicit ColumnGroup(QQuickItem* parent = nullptr) : LayoutGroup(Qt::AlignTop, parent) {}

 private:
  QSizeF Measure(Items items) override;
  void Place(Items items, const QRectF& area, QSizeF needed) override;
};

/// Rows of equal cells, each filled from the right.
class GridGroup : public LayoutGroup {
  Q_OBJECT
  QML_ELEMENT
  /// 0 for as many as fit.
  Q_PROPERTY(int columns MEMBER _columns NOTIFY cellsChanged)
  /// Children are given this size. Without one they keep their own, and the largest sets the cell.
  Q_PROPERTY(QSizeF cellSize MEMBER _cellSize NOTIFY cellsChanged)
  /// The same as `spacing` unless set.
  Q_PROPERTY(qreal rowSpacing MEMBER _rowSpacing NOTIFY cellsChanged)

 public:
  explicit GridGroup(QQuickItem* parent = nullptr);

  Vec2 CellSize() const { return {static_cast<float>(_cellSize.width()), static_cast<float>(_cellSize.height())}; }
  void SetCellSize(Vec2 size);
  void SetColumns(int columns);

 signals:
  void cellsChanged();

 private:
  QSizeF Measure(Items items) override;
  void Place(Items items, const QRectF& area, QSizeF needed) override;
  QSizeF Cell(Items items) const;
  std::size_t ColumnCount(Items items) const;
  qreal RowSpacing() const { return _rowSpacing < 0 ? _spacing : _rowSpacing; }

  int _columns = 0;
  QSizeF _cellSize{0, 0};
  qreal _rowSpacing = -1;
};

}  // namespace marma
