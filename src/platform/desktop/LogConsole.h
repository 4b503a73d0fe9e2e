#pragma once

#include <QVariantList>
#include <deque>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace marma {

/// The latest log lines, over the game. While its node is active, F12 opens and closes it.
class LogConsole : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(LogConsoleBase)
  PART(Node, sheet)
  /// Each a `{text, level}`, the newest first.
  Q_PROPERTY(QVariantList lines MEMBER _lines NOTIFY linesChanged)

 public:
  using Node::Node;

 signals:
  void linesChanged();

 protected:
  void OnCreated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnUpdate() override;
  void Hear(Log::Level level, std::string_view line);

  QVariantList _lines;

  // Any thread may log.
  std::mutex _mutex;
  std::deque<std::pair<Log::Level, std::string>> _heard;
  bool _hasNews = false;
  Log::Listener _listener{std::bind_front(&LogConsole::Hear, this)};
};

}  // namespace marma
