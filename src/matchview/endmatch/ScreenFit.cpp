/*
 * Compares width-to-height ratios to fit the world to the screen. CameraResizer does it once at
 * the start, while Letterboxer and ResizeObject check the screen's size at each update. Those
 * checks use whole pixels, through WholeScreenSize.
 */
#include "matchview/endmatch/ScreenFit.h"

#include "platform/core/Log.h"
#include "platform/scene/Stage.h"

namespace marma {
namespace {

QSize WholeScreenSize() {
  return QSizeF(ScreenSize().x, ScreenSize().y).toSize();
}

QRectF HandleMaintainAspectRatio(QSizeF target, QSizeF screen) {
  const double wider = (screen.width() / screen.height()) / (target.width() / target.height());
  // A 1000 by 1000 screen and a 1280 by 720 target give 0.5625: full width, that share of the
  // height, and 0.21875 left above and below.
  return wider >= 1 ? QRectF((1 - 1 / wider) / 2, 0, 1 / wider, 1) : QRectF(0, (1 - wider) / 2, 1, wider);
}

QRectF HandleBestFit(QSize drawn, QSize screen) {
  const auto margin = [](int inner, int outer) { return ((outer - inner) / 2.0 + outer % 2) / outer; };
  return {margin(drawn.width(), screen.width()), margin(drawn.height(), screen.height()),
          static_cast<double>(drawn.width()) / screen.width(), static_cast<double>(drawn.height()) / screen.height()};
}

}  // namespace

float CameraResizer::Widening(Vec2 outline, Vec2 screen) {
  const float wider = (screen.x / screen.y) / (outline.x / outline.y);
  Log::Debug("{0}------{1} {2}", outline.x, outline.y, wider >= 1 ? "Bigger" : "Smaller");
  return wider >= 1 ? wider : 1 / wider;
}

void CameraResizer::OnStarted() {
  _camera->SetFieldOfView(_camera->FieldOfView() * Widening(_outline->WorldSize(), ScreenSize()));
}

QRectF Letterboxer::Fit(CameraType type, QSize target, QSize screen) {
  // A side of 0 would divide by zero below.
  target = target.expandedTo({1, 1});
  // Integer division: 2600 by 1500 holds 1280 by 720 twice, and a screen smaller than the target
  // on either side gives 0.
  const int zoom = std::min(screen.width() / target.width(), screen.height() / target.height());
  if (type == CameraType::MaintainAspectRatio || zoom == 0) return HandleMaintainAspectRatio(target, screen);
  return HandleBestFit(target * zoom, screen);
}

void Letterboxer::OnUpdate() {
  const QSize screen = WholeScreenSize();
  // _fitted starts as an invalid size, so the first update sets the rectangle.
  if (std::exchange(_fitted, screen) != screen) _camera->SetRect(Fit(_type, {_targetWidth, _targetHeight}, screen));
}

void ResizeObject::OnStarted() {
  _initialScale = LocalScale();
  ScaleObject();
}

void ResizeObject::OnUpdate() {
  if (Camera::Main()->PixelRect().size().toSize() != WholeScreenSize()) ScaleObject();
}

void ResizeObject::ScaleObject() {
  const auto reference = static_cast<float>(_referenceResolution.width() / _referenceResolution.height());
  // Starts from the first scale, so repeated calls don't add up. At an aspect of 0.75 the factor
  // is 0.462 / 0.75, about 0.62.
  SetLocalScale(_initialScale * (reference / Camera::Main()->Aspect()));
}

}  // namespace marma
