#pragma once

#include <QColor>

#include "platform/core/Paths.h"
#include "platform/scene/Node.h"

namespace marma {

/// Shows a picture, optionally multiplied by a tint and cut off at a fill amount.
class PictureView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PictureViewBase)
  Q_PROPERTY(QString picture MEMBER _picture NOTIFY pictureChanged)
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)
  Q_PROPERTY(float fill READ Fill WRITE SetFill NOTIFY fillChanged)
  Q_PROPERTY(FillMethod fillMethod MEMBER _fillMethod NOTIFY fillChanged)
  Q_PROPERTY(qreal screenScale READ ScreenScale NOTIFY screenScaleChanged)
  /// True while the view is enabled: a scene's closed screens cost no painting when it loads, and a screen that closes
  /// gives back its pictures.
  Q_PROPERTY(bool needed MEMBER _needed NOTIFY neededChanged)

 public:
  /// The radial fills start at twelve o'clock.
  enum class FillMethod { FromRight, FromLeft, FromBottom, FromTop, Clockwise, Anticlockwise };
  Q_ENUM(FillMethod)

  explicit PictureView(QQuickItem* parent = nullptr);

  Picture Shown() const { return FromQt(_picture); }
  /// An empty picture draws nothing.
  void SetPicture(const Picture& picture);
  Color Tint() const { return FromQt(_tint); }
  void SetTint(Color tint);
  float Fill() const { return _fill; }
  /// Clamped to 0..1.
  void SetFill(float fill);

 signals:
  void pictureChanged();
  void tintChanged();
  void fillChanged();
  void screenScaleChanged();
  void neededChanged();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  /// Window pixels to a design pixel, so that art is painted no larger than it is seen.
  static qreal ScreenScale();

  QString _picture;
  QColor _tint = Qt::white;
  bool _needed = false;
  float _fill = 1;
  FillMethod _fillMethod = FillMethod::FromRight;
};

}  // namespace marma
