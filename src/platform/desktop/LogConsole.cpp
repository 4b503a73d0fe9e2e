/*
 * Collects log lines under a mutex in `Hear`, and copies them in `OnUpdate` into the list that the
 * sheet shows.
 */
#include "platform/desktop/LogConsole.h"

#include "platform/scene/Stage.h"

namespace marma {
namespace {

constexpr std::size_t kLinesKept = 300;

}  // namespace

void LogConsole::OnCreated() {
  Stage::Current().Window().installEventFilter(this);
}

bool LogConsole::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F12) return false;
  if (IsActiveInHierarchy()) _sheet->SetActive(!_sheet->IsActive());
  // F12 is swallowed even while the console is inactive.
  return true;
}

void LogConsole::OnUpdate() {
  {
    const std::scoped_lock lock(_mutex);
    // The flag is cleared only while the sheet is open, so lines heard before are shown on
    // opening.
    if (!_sheet->IsActive() || !std::exchange(_hasNews, false)) return;
    _lines.clear();
    for (const auto& [level, text] : _heard) {
      _lines.push_back(QVariantMap{{"text", ToQt(text)}, {"level", static_cast<int>(level)}});
    }
  }
  emit linesChanged();
}

void LogConsole::Hear(Log::Level level, std::string_view line) {
  const std::scoped_lock lock(_mutex);
  _heard.emplace_front(level, line);
  if (_heard.size() > kLinesKept) _heard.pop_back();
  _hasNews = true;
}

}  // namespace marma
