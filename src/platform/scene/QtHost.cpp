#include "platform/scene/QtHost.h"

#include <malloc.h>

#include <QAbstractAnimation>
#include <QDirIterator>
#include <QFont>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/Convert.h"
#include "platform/scene/Pictures.h"

namespace marma {
namespace {

constexpr auto kModulesFolder = ":/qml";

QtHost* currentHost = nullptr;

/// A warning about our QML or our use of Qt is a fault of ours. The desktop's own complaints are not.
void ForwardToLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool aboutDesktop = QByteArray(context.category).startsWith("qt.qpa") || message.startsWith("QStandardPaths");
  if (type == QtDebugMsg || type == QtInfoMsg || (aboutDesktop && type != QtFatalMsg)) {
    Log::Info("{0}", FromQt(message));
  } else {
    Log::Error("{0}", FromQt(message));
  }
}

std::unique_ptr<QGuiApplication> MakeApplication(QtHost::Drawing drawing) {
  // One thread draws and plays, so that the frame clock alone decides what happens when.
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  // A picture is kept once, as its texture: the painted copy goes once the texture has it.
  qputenv("QSG_TRANSIENT_IMAGES", "1");
  if (drawing == QtHost::Drawing::Off) qputenv("QT_QPA_PLATFORM", "offscreen");

  // Shapes and pictures smooth their own edges: multisampling triples the cost of a frame with no graphics card.
  qputenv("QSG_ANTIALIASING_METHOD", "vertex");

#ifdef __GLIBC__
  // Textures, painted pictures and the drawing's buffers are large and come and go with the screens. Each is given
  // pages of its own, which go back to the system when it is freed. Otherwise the allocator, seeing one such block
  // freed, serves the next ones from the heap, and the holes that they leave there stay in the process: some 30 MB
  // after an hour of play.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif

  static char name[] = "marma";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  auto application = std::make_unique<QGuiApplication>(count, arguments);
  // Qt adopts the user's locale for the C library too, which would change how numbers are read and written.
  std::setlocale(LC_NUMERIC, "C");
  QGuiApplication::setFont(QFont(QStringList{"Noto Sans Arabic UI", "Noto Sans", "Noto Color Emoji"}));
  return application;
}

}  // namespace

/// Runs Qt's animations on the frame clock.
class FrameAnimationDriver : public QAnimationDriver {
 public:
  FrameAnimationDriver() {
    install();
    _heartbeat.start();
  }

  qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(_elapsed).count(); }

  void Advance(Seconds delta) {
    if (!isRunning()) return;
    _elapsed += delta;
    advance();
  }

 private:
  /// While only pauses and timers run, Qt goes back to the wall clock. An endless animation prevents that.
  class Heartbeat : public QAbstractAnimation {
    int duration() const override { return -1; }
    void updateCurrentTime(int) override {}
  };

  Seconds _elapsed{};
  Heartbeat _heartbeat;
};

QtHost::QtHost(Drawing drawing) : _drawing(drawing) {
  currentHost = this;
  qInstallMessageHandler(ForwardToLog);
  _application = MakeApplication(drawing);
  _animations = std::make_unique<FrameAnimationDriver>();
  _engine = std::make_unique<QQmlEngine>();
  _engine->addImportPath(kModulesFolder);
  _engine->addImageProvider(PictureProvider::kName, new PictureProvider(IsDrawing()));
  IndexTemplates();
}

QtHost::~QtHost() {
  _compiledAhead.clear();
  _engine.reset();
  _animations.reset();
  _application.reset();
  qInstallMessageHandler(nullptr);
  currentHost = nullptr;
}

QtHost& QtHost::Current() {
  if (!currentHost) throw std::logic_error("There is no QtHost");
  return *currentHost;
}

void QtHost::IndexTemplates() {
  for (QDirIterator files(kModulesFolder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QFileInfo file = files.nextFileInfo();
    if (_templateFiles.contains(file.baseName())) Log::Error("Two templates are named {0}", FromQt(file.baseName()));
    _templateFiles.insert(file.baseName(), QUrl("qrc" + file.filePath()));
  }
}

QUrl QtHost::TemplateFile(const QString& name) const {
  const auto file = _templateFiles.find(name);
  if (file == _templateFiles.end()) throw std::runtime_error("There is no template " + FromQt(name) + ".qml");
  return *file;
}

void QtHost::CompileTemplatesAhead() {
  if (!_compiledAhead.empty()) return;
  for (const QUrl& file : std::as_const(_templateFiles)) {
    _compiledAhead.push_back(std::make_unique<QQmlComponent>(_engine.get(), file, QQmlComponent::Asynchronous));
  }
}

void QtHost::AdvanceAnimations(Seconds delta) {
  // Qt starts an animation through a posted call.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  _animations->Advance(delta);
}

}  // namespace marma
