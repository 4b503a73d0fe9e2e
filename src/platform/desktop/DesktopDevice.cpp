/*
 * Carries out the device's tasks on a desktop through Qt and the current stage. `CaptureFrame`
 * packs the screen into the row layout that `SavePicture` reads back, three bytes a pixel without
 * padding. `Share` saves the picture, fills the clipboard and spawns a notice that removes itself.
 */
#include "platform/desktop/DesktopDevice.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QNetworkInterface>
#include <QStandardPaths>

#include "platform/core/Log.h"
#include "platform/device/ServiceSettings.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace marma {
namespace {

constexpr int kBytesPerPixel = 3;

bool LeadsOutside(const QNetworkInterface& network) {
  const auto flags = network.flags();
  return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack);
}

void SavePicture(const ScreenPicture& picture, const std::string& fileName) {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Marma");
  // Local time is labelled as UTC so that Qt prints it as it is, without shifting it again.
  const auto now = QDateTime::fromMSecsSinceEpoch(Clock::LocalNow().time_since_epoch().count(), Qt::UTC);
  const QString path = folder.filePath(now.toString("yyyy-MM-dd hh.mm.ss ") + ToQt(fileName));
  // The row length is given because `QImage` would otherwise expect rows padded to four bytes. It
  // does not copy the pixels, so `picture` must last until the save.
  const QImage image(picture.pixels.data(), picture.width, picture.height, picture.width * kBytesPerPixel,
                     QImage::Format_RGB888);
  // The folder is made first, since `save` does not create it.
  if (!folder.mkpath(".") || !image.save(path, "PNG")) throw std::runtime_error("Cannot write " + FromQt(path));
}

Task<> ShowAndRemove(Node& notice) {
  co_await Delay(3s);
  notice.Destroy();
}

}  // namespace

bool DesktopDevice::IsReachable() const {
  const QString host = QUrl(ToQt(ServiceSettings::Get().server)).host();
  // `QHostAddress` parses addresses but resolves no names, so "localhost" needs its own
  // comparison.
  return host == "localhost" || QHostAddress(host).isLoopback() ||
         std::ranges::any_of(QNetworkInterface::allInterfaces(), LeadsOutside);
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQt(text));
}

void DesktopDevice::OpenUrl(const std::string& url) {
  const std::string& address = url.starts_with("market:") ? ServiceSettings::Get().webSite : url;
  if (!QDesktopServices::openUrl(QUrl(ToQt(address)))) Log::Warning("Nothing on this desktop opens {0}", address);
}

void DesktopDevice::Share(const ShareRequest& request) {
  // Comes first: if it throws, the clipboard is untouched and no notice appears.
  if (request.picture) SavePicture(*request.picture, request.fileName);
  QStringList lines{ToQt(request.title), ToQt(request.text), ToQt(request.link)};
  // Drops empty parts, which would leave blank lines.
  lines.removeAll(QString());
  CopyToClipboard(FromQt(lines.join('\n')));

  Node& notice = *Instantiate("ShareNotice", &Stage::Current().LayerRoot(Layer::System),
                              {{"hasPicture", request.picture.has_value()}});
  notice.Spawn(ShowAndRemove(notice));
}

ScreenPicture DesktopDevice::CaptureFrame() {
  const QImage frame = Stage::Current().Grab().convertToFormat(QImage::Format_RGB888);
  ScreenPicture picture{frame.width(), frame.height()};
  for (int row = 0; row < frame.height(); ++row) {
    // Skips the padding at the end of each scan line: 5 pixels fill 15 of 16 bytes.
    std::copy_n(frame.constScanLine(row), frame.width() * kBytesPerPixel, std::back_inserter(picture.pixels));
  }
  return picture;
}

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
  Stage::Current().SetFrameRate(framesPerSecond);
}

}  // namespace marma
