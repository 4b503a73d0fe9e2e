/*
 * Stores what a picture view shows and emits a signal after each change, so that bound properties
 * follow.
 */
#include "platform/ui/PictureView.h"

#include <algorithm>

#include "platform/scene/Stage.h"

namespace marma {

PictureView::PictureView(QQuickItem* parent) : Node(parent) {
  connect(&Stage::Current().Root(), &QQuickItem::scaleChanged, this, &PictureView::screenScaleChanged);
}

void PictureView::SetPicture(const Picture& picture) {
  _picture = ToQt(picture);
  emit pictureChanged();
}

void PictureView::SetTint(Color tint) {
  _tint = ToQt(tint);
  emit tintChanged();
}

void PictureView::SetFill(float fill) {
  _fill = std::clamp(fill, 0.f, 1.f);
  emit fillChanged();
}

void PictureView::OnEnabled() {
  // The exchange stores the new state and returns the old one, so enabling twice signals once.
  if (!std::exchange(_needed, true)) emit neededChanged();
}

void PictureView::OnDisabled() {
  if (std::exchange(_needed, false)) emit neededChanged();
}

qreal PictureView::ScreenScale() {
  return Stage::Current().Root().scale();
}

}  // namespace marma
