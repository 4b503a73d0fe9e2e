#pragma once

#include <QImage>
#include <QQuickWindow>
#include <array>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/scene/Node.h"

namespace marma {

/// What lies over what, from the bottom up. All but the first outlive a scene.
enum class Layer { Scene, Persistent, Curtain, Loading, Popups, System };

/// The game's window for one run. "The screen" is its drawing area, measured in design pixels: always 1284 wide, and
/// as high as the window's shape makes it, from 16:9 to 21:9. Make the stage after the Runtime and end it before.
class Stage : public Lifetime {
 public:
  static constexpr QSize kDesignSize{1284, 2778};

  /// Without a size, the window takes the design's shape and most of the desktop's height.
  explicit Stage(QSize windowSize = {});
  ~Stage();
  static Stage& Current();
  /// As the game quits: ends all that runs and destroys every node, which may still report what it was doing. The
  /// window stays until the stage goes.
  void Clear();

  QQuickWindow& Window() { return *_window; }
  /// The screen-sized node above which there is nothing.
  Node& Root() { return *_root; }
  Node& LayerRoot(Layer layer) { return *_layers[static_cast<size_t>(layer)]; }
  /// The item that takes `child` when it is given to `parent`.
  QQuickItem& HolderFor(const Node& child, QQuickItem* parent);

  /// Between the window's coordinates and the screen's, whose origin is the bottom left corner.
  Vec2 ToScreen(QPointF windowPoint) const;
  QPointF ToWindow(Vec2 screenPoint) const;

  /// Draws the frame as it stands and returns it.
  QImage Grab();
  /// From now on a frame that has changed is painted, as when the game runs in real time; a stepped game is otherwise
  /// painted only when its picture is taken.
  void PaintEveryFrame();
  /// Ticks the Runtime in real time until the window is closed or Quit is called.
  int Run();
  void Quit();
  void SetFrameRate(int framesPerSecond) { _frameInterval = std::chrono::nanoseconds(1s) / framesPerSecond; }

 private:
  void FitToWindow();

  std::unique_ptr<QQuickWindow> _window;
  std::chrono::nanoseconds _frameInterval = std::chrono::nanoseconds(1s) / 60;
  Node* _root = nullptr;
  std::array<Node*, static_cast<size_t>(Layer::System) + 1> _layers{};
};

inline Vec2 ScreenSize() {
  return Stage::Current().Root().Size();
}

/// Moves the node out of its scene, so that it survives scene loads.
void KeepAcrossScenes(Node& node, Layer layer = Layer::Persistent);

/// The first T, with this name if one is given, in the scene or among the nodes that outlive it; null if there is none.
template <class T = Node>
T* FindNode(std::string_view name = {}, Node::Search search = Node::Search::IncludeInactive) {
  return Stage::Current().Root().Find<T>(name, search);
}

}  // namespace marma
