/*
 * Finds SVG files by picture name, works out their sizes and paints them to images, which both QML
 * and C++ get from the one provider that the engine holds. A request first takes the natural size,
 * then scales it to cover the size asked for, and only then looks in the cache or paints. A
 * missing file still gets a size and a transparent image.
 */
#include "platform/scene/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Convert.h"
#include "platform/scene/QtHost.h"

namespace marma {
namespace {

constexpr qsizetype kCacheBytes = 8 << 20;
constexpr QSize kMissingSize{128, 128};

QString FileOf(const QString& picture) {
  return ToQt(ContentPath("game/art").string()) + '/' + picture + ".svg";
}

/// The picture keeps its shape and covers the size asked for; a side of 0 is free.
QSize Cover(QSize natural, QSize requested) {
  // Sides below 0, as in an unset QSize, count as 0. A 100 by 50 picture asked for at 48 by 0
  // becomes 48 by 24, and at 60 by 60 becomes 120 by 60.
  const QSize wanted = requested.expandedTo({0, 0});
  return wanted.isNull() ? natural : natural.scaled(wanted, Qt::KeepAspectRatioByExpanding).expandedTo({1, 1});
}

/// Most drawings state their size in their first tag, which spares reading the rest.
QSize DrawnSize(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  QXmlStreamReader drawing(&file);
  drawing.readNextStartElement();
  // A missing width, or one such as 100%, reads as 0, which leaves the size to the slower
  // renderer.
  const QSize stated(drawing.attributes().value("width").toInt(), drawing.attributes().value("height").toInt());
  return stated.isEmpty() ? QSvgRenderer(path).defaultSize() : stated;
}

/// A picture with no transparency is drawn as an opaque layer, which spares blending it and drawing what it covers.
bool IsOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
  }
  return true;
}

PictureProvider& Provider() {
  return *static_cast<PictureProvider*>(QtHost::Current().Engine().imageProvider(PictureProvider::kName));
}

}  // namespace

QUrl PictureUrl(const Picture& picture) {
  return picture.empty() ? QUrl() : QUrl(QString("image://%1/%2").arg(PictureProvider::kName, ToQt(picture)));
}

Vec2 PictureSize(const Picture& picture) {
  if (picture.empty()) return {};
  const QSize size = Provider().NaturalSize(ToQt(picture));
  return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

QImage PaintPicture(const Picture& picture, QSize size) {
  return Provider().requestImage(ToQt(picture), nullptr, size);
}

QUrl Pictures::url(const QString& picture) const {
  return PictureUrl(FromQt(picture));
}

QSizeF Pictures::size(const QString& picture) const {
  const Vec2 size = PictureSize(FromQt(picture));
  return {size.x, size.y};
}

PictureProvider::PictureProvider(bool paints) : QQuickImageProvider(Image), _paints(paints), _painted(kCacheBytes) {}

QSize PictureProvider::NaturalSize(const QString& picture) {
  // A new entry is an invalid QSize, which marks a picture not yet measured. The fallback is
  // stored too, so a missing file is logged once.
  QSize& size = _naturalSizes[picture];
  if (size.isValid()) return size;
  if (QFile::exists(FileOf(picture))) {
    size = DrawnSize(FileOf(picture));
  } else if (_paints) {
    Log::Error("There is no picture {0}", FromQt(picture));
  }
  if (size.isEmpty()) size = kMissingSize;
  return size;
}

QImage PictureProvider::requestImage(const QString& picture, QSize* size, const QSize& requested) {
  const QSize natural = NaturalSize(picture);
  if (size) *size = natural;
  const QSize wanted = Cover(natural, requested);
  // The key holds the final size, so requests that come to the same size share one image.
  const QString key = QString("%1@%2x%3").arg(picture).arg(wanted.width()).arg(wanted.height());
  if (const QImage* kept = _painted.object(key)) return *kept;
  const QImage image = Paint(picture, wanted);
  // The cache owns its copy and deletes it at once if it costs more than the whole limit, so the
  // local image is returned.
  _painted.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

QImage PictureProvider::Paint(const QString& picture, QSize size) const {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (_paints && QFile::exists(FileOf(picture))) {
    QPainter painter(&image);
    QSvgRenderer(FileOf(picture)).render(&painter);
  }
  return IsOpaque(image) ? std::move(image).convertToFormat(QImage::Format_RGB32) : image;
}

}  // namespace marma
