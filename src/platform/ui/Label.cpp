/*
 * Holds a label's text and colour and prepares the text for display. Directed fixes the reading
 * direction of each line with invisible marks. PicturedLines splits the text into runs of words
 * and sprite tags and passes the words through Directed. The geometry handlers report size changes
 * and whether a width or height was given.
 */
#include "platform/ui/Label.h"

#include <QRegularExpression>
#include <utility>

#include "platform/core/ExtensionMethods.h"

namespace marma {
namespace {

constexpr QChar kLeftToRightMark{0x200E};
constexpr QChar kRightToLeftMark{0x200F};
constexpr QChar kFirstStrongIsolate{0x2068};
constexpr QChar kPopDirectionalIsolate{0x2069};

/// The embeddings, overrides and isolates, which hold for the rest of a line unless they are closed.
bool TurnsDirection(QChar character) {
  return (character >= u'\u202A' && character <= u'\u202E') || (character >= u'\u2066' && character <= u'\u2069');
}

}  // namespace

void Label::SetText(std::string_view text) {
  const QString wanted = ToQt(text);
  if (wanted == _text) return;
  _text = wanted;
  emit textChanged();
}

void Label::SetTint(Color color) {
  _color = ToQt(color);
  emit colorChanged();
}

QString Label::Directed(QString text) const {
  // Direction controls in the text go first, since an unclosed one could upset the order that the
  // marks below set.
  text.removeIf(TurnsDirection);
  if (text.isEmpty()) return text;
  if (_elides) text = kFirstStrongIsolate + text + kPopDirectionalIsolate;
  const QChar mark = _leftToRight ? kLeftToRightMark : kRightToLeftMark;
  // A line break starts a new paragraph with a direction of its own, so the mark is repeated after
  // each one.
  return mark + text.replace('\n', QString('\n') + mark);
}

QVariantList Label::PicturedLines() const {
  static const QRegularExpression kTag("<sprite ?([^>]*)>");
  if (!_inlinePictures || !_text.contains(kTag)) return {};

  QVariantList lines;
  for (const QString& line : _text.split('\n', Qt::SkipEmptyParts)) {
    QVariantList runs;
    const auto addText = [&](const QString& text) {
      if (!text.trimmed().isEmpty()) runs.append(QVariantMap{{"text", Directed(text.trimmed())}});
    };
    qsizetype next = 0;
    // A line with a coin tag between Win and now gives three runs: the text Win, the tag coin, the
    // text now.
    for (const QRegularExpressionMatch& tag : kTag.globalMatch(line)) {
      addText(line.mid(next, tag.capturedStart() - next));
      runs.append(QVariantMap{{"tag", tag.captured(1)}});
      next = tag.capturedEnd();
    }
    addText(line.mid(next));
    // Wrapped in a QVariant to stay one nested entry; appending the bare list would join its runs
    // to the outer list.
    lines.append(QVariant(runs));
  }
  return lines;
}

void Label::componentComplete() {
  Node::componentComplete();
  // Giving a size equal to the current one changes no geometry, so the bounds are checked here as
  // well.
  NoteBounds();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
  Node::geometryChange(now, before);
  // The new size is stored before the signal goes out, and only a side that changed sends one.
  if (std::exchange(_boxWidth, now.width()) != now.width()) emit boxWidthChanged();
  if (std::exchange(_boxHeight, now.height()) != now.height()) emit boxHeightChanged();
  NoteBounds();
}

// Only a size that was given limits the text; one that follows the text must not feed back into it.
void Label::NoteBounds() {
  if (_hasWidth == widthValid() && _hasHeight == heightValid()) return;
  _hasWidth = widthValid();
  _hasHeight = heightValid();
  emit boundsChanged();
}

void ExtensionMethods::Format(Label& label) {
  label.SetText(Format(label.Text()));
}

}  // namespace marma
