#pragma once

#include <memory>

#include "platform/scene/Camera.h"

namespace marma {

/// An interface rectangle, as a rule the whole screen, that shows the world nodes below it through its camera.
/// Ordinary items among its children are drawn behind them.
class World : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Camera, camera)

 public:
  /// What the board's projection keeps from one frame to the next.
  struct Scratch;

  explicit World(QQuickItem* parent = nullptr);
  ~World() override;

  /// The newest world that is active, or else the newest; null if there is none.
  static World* Main();
  Camera& GetCamera() const { return *_camera; }

 protected:
  void updatePolish() override;

 private:
  void OnLateUpdate() override { polish(); }

  QQuickItem* _viewport;
  QQuickItem* _canvas;
  std::unique_ptr<Scratch> _scratch;
};

}  // namespace marma
