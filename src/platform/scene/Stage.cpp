#include "platform/scene/Stage.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/scene/NodeLoop.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/QtHost.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace marma {
namespace {

constexpr double kShortestShape = 16.0 / 9;
constexpr double kTallestShape = 21.0 / 9;
constexpr double kShareOfDesktop = 0.9;
/// After a stall the game slows down rather than jump.
constexpr Seconds kLongestFrame = 333ms;

/// The frame clock misses a stall, and all the time that the machine sleeps. The date must not.
void KeepCalendarTrue() {
  constexpr auto kTolerance = 1s;
  const auto now = std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
  if (std::chrono::abs(now - Clock::UtcNow()) > kTolerance) Clock::SetUtcNow(now);
}

struct CurrentStage {
  Stage* stage = nullptr;
};

/// Paints by itself only while the game runs in real time; a stepped game is painted when its picture is taken.
class GameWindow : public QQuickWindow {
 public:
  bool paintsEveryFrame = false;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && !paintsEveryFrame) return true;
    Pointer::Current().Observe(*event);
    return QQuickWindow::event(event);
  }
};

QSize DesktopWindowSize() {
  const QSize desktop = QGuiApplication::primaryScreen()->availableSize();
  return Stage::kDesignSize.scaled(desktop * kShareOfDesktop, Qt::KeepAspectRatio);
}

Node* AddNode(QQuickItem& parent) {
  auto* node = new Node(&parent);
  PerRun<NodeLoop>().Wake(*node);
  return node;
}

}  // namespace

Stage::Stage(QSize windowSize) : _window(std::make_unique<GameWindow>()) {
  PerRun<CurrentStage>().stage = this;
  _root = AddNode(*_window->contentItem());
  _root->setTransformOrigin(QQuickItem::TopLeft);
  _root->setClip(true);
  for (Node*& layer : _layers) layer = AddNode(*_root);

  _window->setTitle("مرمى");
  _window->setColor(Qt::black);
  _window->resize(windowSize.isValid() ? windowSize : DesktopWindowSize());
  FitToWindow();
  for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged}) {
    QObject::connect(_window.get(), resized, _root, [this] { FitToWindow(); });
  }
  _window->show();
  _window->requestActivate();
  QCoreApplication::processEvents();

  Runtime::Current().Animate.Subscribe(*this, [] { QtHost::Current().AdvanceAnimations(Clock::Delta()); });
}

Stage::~Stage() {
  Clear();
  _root->Destroy();
  PerRun<NodeLoop>().FreeDestroyed();
  // Qt's cache keeps pictures that have handed their painted copies to this window's textures. A later window would
  // draw them blank.
  _window->releaseResources();
  _window.reset();
  PerRun<CurrentStage>().stage = nullptr;
}

void Stage::Clear() {
  End();
  AppLifetime().End();
  for (Node* layer : _layers) layer->DestroyChildren();
  PerRun<NodeLoop>().FreeDestroyed();
}

Stage& Stage::Current() {
  Stage* stage = PerRun<CurrentStage>().stage;
  if (!stage) throw std::logic_error("There is no Stage");
  return *stage;
}

QQuickItem& Stage::HolderFor(const Node& child, QQuickItem* parent) {
  if (!parent && qobject_cast<const WorldNode*>(&child)) parent = World::Main();
  if (!parent) parent = Scenes::Root();
  if (!parent) parent = &LayerRoot(Layer::Scene);
  auto* node = qobject_cast<Node*>(parent);
  return node ? *node->Body() : *parent;
}

void Stage::FitToWindow() {
  const QSizeF window = _window->size().expandedTo({1, 1});
  const double shape = std::clamp(window.height() / window.width(), kShortestShape, kTallestShape);
  const QSizeF screen(kDesignSize.width(), std::round(kDesignSize.width() * shape));
  const double scale = std::min(window.width() / screen.width(), window.height() / screen.height());
  const QSizeF margins = (window - screen * scale) / 2;
  _root->setSize(screen);
  _root->setScale(scale);
  _root->setPosition({margins.width(), margins.height()});
  for (Node* layer : _layers) layer->setSize(screen);
}

Vec2 Stage::ToScreen(QPointF windowPoint) const {
  const QPointF point = _root->mapFromScene(windowPoint);
  return {static_cast<float>(point.x()), static_cast<float>(_root->height() - point.y())};
}

QPointF Stage::ToWindow(Vec2 screenPoint) const {
  return _root->mapToScene({screenPoint.x, _root->height() - screenPoint.y});
}

QImage Stage::Grab() {
  return _window->grabWindow();
}

void Stage::PaintEveryFrame() {
  static_cast<GameWindow&>(*_window).paintsEveryFrame = true;
  _window->update();
}

int Stage::Run() {
  PaintEveryFrame();
  QElapsedTimer sinceLastFrame;
  sinceLastFrame.start();
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.setSingleShot(true);
  // A timer counts in whole milliseconds, and a frame of 16 ms would make every wait of 50 ms last four frames. Each
  // frame is timed from the start of the one before, with the fractions carried over, so frames are never short.
  std::chrono::nanoseconds owed{};
  const auto startNextFrame = [&] {
    owed += _frameInterval;
    const auto wait = std::chrono::floor<std::chrono::milliseconds>(owed);
    owed -= wait;
    frames.start(wait);
  };
  QObject::connect(&frames, &QTimer::timeout, [&] {
    const Seconds delta = std::chrono::nanoseconds(sinceLastFrame.nsecsElapsed());
    sinceLastFrame.start();
    startNextFrame();
    Runtime::Current().Tick(std::min(delta, kLongestFrame));
    KeepCalendarTrue();
  });
  // A reply from the server resumes its task in the next frame, which then starts at once.
  const Lifetime running;
  Runtime::Current().FrameWanted.Subscribe(running, [&] {
    if (frames.remainingTime() <= 0) return;
    owed = {};
    frames.start(0);
  });
  // Not before the first scene is up, which would have to wait its turn.
  Scenes::Loaded().Subscribe(*this, [](const SceneInfo&) { QtHost::Current().CompileTemplatesAhead(); });
  startNextFrame();
  return QGuiApplication::exec();
}

void Stage::Quit() {
  QGuiApplication::quit();
}

void KeepAcrossScenes(Node& node, Layer layer) {
  node.SetParent(&Stage::Current().LayerRoot(layer), Node::Keep::LocalPose);
}

}  // namespace marma
