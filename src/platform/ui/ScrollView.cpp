/*
 * Translates between the flickable's pixel offsets and positions from 0 to 1, and keeps a row's
 * place, measured from its right-hand start, when its width changes.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace marma {

float ScrollView::VerticalPosition() const {
  const qreal range = VerticalRange();
  // With content 1000 high in a view of 400 the range is 600, so an offset of 150 gives 0.75.
  // Content that fits counts as being at the top.
  return range > 0 ? static_cast<float>(1 - Read("contentY") / range) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
  MoveTo("contentY", VerticalRange() * (1 - position));
}

float ScrollView::HorizontalPosition() const {
  const qreal range = HorizontalRange();
  return range > 0 ? static_cast<float>(1 - Read("contentX") / range) : 0;
}

void ScrollView::SetHorizontalPosition(float position) {
  MoveTo("contentX", HorizontalRange() * (1 - position));
}

void ScrollView::componentComplete() {
  Node::componentComplete();
  connect(_flickable, SIGNAL(contentXChanged()), this, SLOT(ReportScroll()));
  connect(_flickable, SIGNAL(contentYChanged()), this, SLOT(ReportScroll()));
  connect(_flickable, SIGNAL(dragStarted()), this, SLOT(ReportDragBegan()));
  connect(_flickable, SIGNAL(dragEnded()), this, SLOT(ReportDragEnded()));
  connect(_flickable, SIGNAL(contentWidthChanged()), this, SLOT(KeepDistanceFromStart()));
  connect(_flickable, SIGNAL(widthChanged()), this, SLOT(KeepDistanceFromStart()));
  KeepDistanceFromStart();
}

void ScrollView::ReportScroll() {
  // While the range differs from the known one, the offset still belongs to the old width, and
  // recording it would lose the distance to be kept.
  if (HorizontalRange() == _knownRange) _distanceFromStart = _knownRange - Read("contentX");
  Scrolled.Raise();
}

// Qt measures from the left, but a row grows leftwards from its start at the right.
void ScrollView::KeepDistanceFromStart() {
  const qreal range = HorizontalRange();
  if (range == _knownRange) return;
  _knownRange = range;
  // If the range grows from 400 to 600 at offset 350, the distance of 50 is kept by moving to 550.
  MoveTo("contentX", std::clamp(range - _distanceFromStart, 0.0, range));
}

void ScrollView::MoveTo(const char* property, qreal offset) {
  // A glide still running would carry the content on from the new offset.
  QMetaObject::invokeMethod(_flickable, "cancelFlick");
  _flickable->setProperty(property, offset);
}

qreal ScrollView::HorizontalRange() const {
  return std::max(0.0, Read("contentWidth") - _flickable->width());
}

qreal ScrollView::VerticalRange() const {
  return std::max(0.0, Read("contentHeight") - _flickable->height());
}

}  // namespace marma
