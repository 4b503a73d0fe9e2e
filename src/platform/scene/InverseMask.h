#pragma once

#include "platform/scene/Node.h"

namespace marma {

/// A sheet of colour with a hole wherever one of its children draws. The sheet stops touches; the holes pass them.
class InverseMask : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(InverseMaskBase)
  PART(QQuickItem, stencil)
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)

 public:
  explicit InverseMask(QQuickItem* parent = nullptr);

  QQuickItem* Body() override { return _stencil ? _stencil : this; }
  /// The sheet's colour. Its alpha is the node's Alpha.
  Color Tint() const { return {_tint.redF(), _tint.greenF(), _tint.blueF(), Alpha()}; }
  void SetTint(Color tint);
  bool contains(const QPointF& point) const override;

 signals:
  void tintChanged();

 private:
  QColor _tint = Qt::black;
};

}  // namespace marma
