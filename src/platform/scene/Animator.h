#pragma once

#include <QQmlListProperty>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/scene/Node.h"

namespace marma {

/// A named piece of motion. QML either binds to its `progress`, or puts a Qt animation inside it.
class Clip : public QObject {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, name)
  /// In seconds.
  SETTING(double, length)
  TUNING(bool, loops, false)
  OPTIONAL_PART(QObject, animation)
  /// From 0 to 1; it stays where the clip ends.
  Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged)
  Q_PROPERTY(bool playing MEMBER _isPlaying NOTIFY playingChanged)
  Q_CLASSINFO("DefaultProperty", "animation")

 signals:
  void progressChanged();
  void playingChanged();

 private:
  friend class Animator;

  void SetPlaying(bool playing);
  void Advance(double seconds);

  double _progress = 0;
  bool _isPlaying = false;
};

/// Plays one of its clips at a time, while it is enabled.
class Animator : public Node {
  Q_OBJECT
  QML_ELEMENT
  PARTS(Clip, clips)

 public:
  using Node::Node;

  /// Starts the clip from its beginning. An unknown name is logged, and changes nothing.
  void Play(std::string_view clip);
  void Stop();
  bool IsPlaying(std::string_view clip) const;
  std::optional<Seconds> Length(std::string_view clip) const;

 private:
  void OnUpdate() override;
  void OnDisabled() override { Stop(); }
  Clip* FindClip(std::string_view name) const;

  Clip* _current = nullptr;
};

}  // namespace marma
