#pragma once

#include <QColor>
#include <QVariantList>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace marma {

/// Plain text that reads right to left, whatever it begins with, and shrinks to fit the size it is given.
class Label : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(LabelBase)
  Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
  /// For counters such as "4 / 7" and for codes.
  Q_PROPERTY(bool leftToRight MEMBER _leftToRight NOTIFY textChanged)
  /// Shows `<sprite...>` tags as pictures. Never for text that a player wrote.
  Q_PROPERTY(bool inlinePictures MEMBER _inlinePictures NOTIFY textChanged)
  /// For a name, which a player makes as long as they like: it shrinks to three quarters of its size, then ends in "…".
  /// It reads in the direction of its own first letter, whichever way the label around it reads.
  Q_PROPERTY(bool elides MEMBER _elides NOTIFY textChanged)
  Q_PROPERTY(QString directedText READ DirectedText NOTIFY textChanged)
  Q_PROPERTY(QVariantList picturedLines READ PicturedLines NOTIFY textChanged)
  Q_PROPERTY(bool hasWidth MEMBER _hasWidth NOTIFY boundsChanged)
  Q_PROPERTY(bool hasHeight MEMBER _hasHeight NOTIFY boundsChanged)
  // The label's size, for its own QML: a binding that reads `width` while `width` is being set stops following it.
  Q_PROPERTY(qreal boxWidth MEMBER _boxWidth NOTIFY boxWidthChanged)
  Q_PROPERTY(qreal boxHeight MEMBER _boxHeight NOTIFY boxHeightChanged)

 public:
  using Node::Node;

  std::string Text() const { return FromQt(_text); }
  void SetText(std::string_view text);
  Color Tint() const { return FromQt(_color); }
  void SetTint(Color color);

  /// The text as it is drawn: each line begins with a mark that fixes its direction. Marks that a player typed to turn
  /// the direction of what follows them are dropped, so that they turn nothing after their own text.
  QString DirectedText() const { return Directed(_text); }
  /// For each line, its runs of `{text}` and `{tag}` in reading order. Empty when there is no picture to show.
  QVariantList PicturedLines() const;

 signals:
  void textChanged();
  void colorChanged();
  void boundsChanged();
  void boxWidthChanged();
  void boxHeightChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QString Directed(QString text) const;
  void NoteBounds();

  QString _text;
  QColor _color = Qt::white;
  qreal _boxWidth = 0;
  qreal _boxHeight = 0;
  bool _leftToRight = false;
  bool _inlinePictures = false;
  bool _elides = false;
  bool _hasWidth = false;
  bool _hasHeight = false;
};

namespace ExtensionMethods {

/// Abbreviates a label that shows an integer, and leaves any other alone.
void Format(Label& label);

}  // namespace ExtensionMethods
}  // namespace marma
