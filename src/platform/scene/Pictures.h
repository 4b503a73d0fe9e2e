#pragma once

#include <QCache>
#include <QImage>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include "platform/core/Math.h"
#include "platform/core/Paths.h"

namespace marma {

/// The source for a QML `Image`; empty for no picture. Give the image a `sourceSize` to draw it sharp at any size.
QUrl PictureUrl(const Picture& picture);
/// The size at which the picture was drawn, in design pixels; zero for no picture.
Vec2 PictureSize(const Picture& picture);
/// The picture in its own shape, large enough to cover `size`.
QImage PaintPicture(const Picture& picture, QSize size);

/// The same for QML: `source: Pictures.url("icons/coin")`.
class Pictures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE QUrl url(const QString& picture) const;
  Q_INVOKABLE QSizeF size(const QString& picture) const;
};

/// Paints the game's SVG art at the size asked for, and keeps what was used last.
class PictureProvider : public QQuickImageProvider {
 public:
  static constexpr auto kName = "art";

  explicit PictureProvider(bool paints);
  QImage requestImage(const QString& picture, QSize* size, const QSize& requested) override;
  QSize NaturalSize(const QString& picture);

 private:
  QImage Paint(const QString& picture, QSize size) const;

  bool _paints;
  QHash<QString, QSize> _naturalSizes;
  QCache<QString, QImage> _painted;
};

}  // namespace marma
