#pragma once

#include "platform/scene/Camera.h"
#include "platform/scene/Flat.h"

// Three ways to fit a world to a screen of another shape than it was drawn for.
namespace marma {

/// Widens the camera's view, once, until the outline of the playing area fits.
class CameraResizer : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Camera, camera)
  PART(Flat, outline)

 public:
  using Node::Node;

  /// Never less than 1.
  static float Widening(Vec2 outline, Vec2 screen);

 private:
  void OnStarted() override;
};

/// Keeps a camera's picture at a given shape, with bars around it.
class Letterboxer : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class CameraType { MaintainAspectRatio, BestPixelPerfectFit };
  Q_ENUM(CameraType)

  using Node::Node;

  /// The part of the screen to draw into, from 0 to 1. A screen too small for whole pixels only keeps the shape.
  static QRectF Fit(CameraType type, QSize target, QSize screen);

 private:
  PART(Camera, camera)
  TUNING(int, targetWidth, 1280)
  TUNING(int, targetHeight, 720)
  TUNING(CameraType, type, CameraType::MaintainAspectRatio)

  void OnUpdate() override;

  QSize _fitted;
};

/// Scales what it holds by how much narrower than the reference the camera's picture is.
class ResizeObject : public WorldNode {
  Q_OBJECT
  QML_ELEMENT
  TUNING(QSizeF, referenceResolution, QSizeF(1284, 2778))

 public:
  using WorldNode::WorldNode;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void ScaleObject();

  Vec3 _initialScale;
};

}  // namespace marma
