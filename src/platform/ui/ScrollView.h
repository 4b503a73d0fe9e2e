#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace marma {

/// A window onto one larger child, dragged up and down or sideways.
class ScrollView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollViewBase)
  PART(QQuickItem, flickable)

 public:
  using Node::Node;

  /// The content moved, for whatever reason.
  Event<> Scrolled;
  Event<> DragBegan;
  Event<> DragEnded;

  /// The child that scrolls.
  Node& Content() const { return *Children().front(); }

  /// 1 at the top and 0 at the bottom; a little outside that while pulled past an end.
  float VerticalPosition() const;
  /// Setting a position stops the content's own gliding.
  void SetVerticalPosition(float position);
  /// 0 where a row starts, at the right, and 1 at its left end.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position);

 protected:
  void componentComplete() override;

 private slots:
  void ReportScroll();
  void ReportDragBegan() { DragBegan.Raise(); }
  void ReportDragEnded() { DragEnded.Raise(); }
  void KeepDistanceFromStart();

 private:
  qreal Read(const char* property) const { return _flickable->property(property).toReal(); }
  void MoveTo(const char* property, qreal offset);
  qreal HorizontalRange() const;
  qreal VerticalRange() const;

  qreal _distanceFromStart = 0;
  qreal _knownRange = 0;
};

}  // namespace marma
