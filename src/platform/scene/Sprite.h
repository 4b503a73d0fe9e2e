#pragma once

#include "platform/core/Paths.h"
#include "platform/scene/Flat.h"

namespace marma {

/// A picture on the board. It has the size the picture was drawn at, unless it is given a width and a height.
class Sprite : public Flat {
  Q_OBJECT
  QML_NAMED_ELEMENT(SpriteBase)
  Q_PROPERTY(QString picture MEMBER _picture NOTIFY pictureChanged)
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)
  Q_PROPERTY(float dissolveAmount MEMBER _dissolveAmount NOTIFY dissolveAmountChanged)

 public:
  using Flat::Flat;

  /// An empty picture draws nothing.
  void SetPicture(const Picture& picture);
  /// Multiplies the picture's colours. Its alpha is the node's Alpha.
  Color Tint() const;
  void SetTint(Color tint);
  /// 1 is whole and 0 is burnt away.
  float DissolveAmount() const { return _dissolveAmount; }
  void SetDissolveAmount(float amount);

 signals:
  void pictureChanged();
  void tintChanged();
  void dissolveAmountChanged();

 private:
  QString _picture;
  QColor _tint = Qt::white;
  float _dissolveAmount = 1;
};

}  // namespace marma
