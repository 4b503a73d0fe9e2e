#pragma once

#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"

namespace marma {

class FrameAnimationDriver;

/// What Qt allows only once in a process, and what is worth keeping from one run of the game to the next: the
/// application object, the QML engine with its compiled templates, and the driver of Qt's own animations.
class QtHost {
 public:
  /// With `Off` the game needs no display: scenes are laid out and take touches, and nothing is painted.
  enum class Drawing { On, Off };

  explicit QtHost(Drawing drawing);
  ~QtHost();
  static QtHost& Current();

  bool IsDrawing() const { return _drawing == Drawing::On; }
  QQmlEngine& Engine() { return *_engine; }
  QUrl TemplateFile(const QString& name) const;
  /// Compiles every template on another thread, so that none has to be compiled when it is first wanted.
  void CompileTemplatesAhead();
  /// Moves Qt's animations and timers on by one frame.
  void AdvanceAnimations(Seconds delta);

 private:
  void IndexTemplates();

  Drawing _drawing;
  std::unique_ptr<QGuiApplication> _application;
  std::unique_ptr<FrameAnimationDriver> _animations;
  std::unique_ptr<QQmlEngine> _engine;
  QHash<QString, QUrl> _templateFiles;
  std::vector<std::unique_ptr<QQmlComponent>> _compiledAhead;
};

}  // namespace marma
