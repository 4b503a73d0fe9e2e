#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <QVector3D>
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

// Between the game's own value types and Qt's.
namespace marma {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
  return text.toStdString();
}

/// Channels that an overshooting tween pushed out of range are clamped.
inline QColor ToQt(const Color& color) {
  const auto unit = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline Color FromQt(const QColor& color) {
  return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

inline QVector3D ToQt(const Vec3& vector) {
  return {vector.x, vector.y, vector.z};
}

inline Vec3 FromQt(const QVector3D& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

}  // namespace marma
