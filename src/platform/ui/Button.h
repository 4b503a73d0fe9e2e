#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Paths.h"
#include "platform/ui/Selectable.h"

namespace marma {

/// Something to tap. `Button.qml` and `IconButton.qml` give it the game's look; a bare `ButtonBase` has none.
class Button : public Selectable {
  Q_OBJECT
  QML_NAMED_ELEMENT(ButtonBase)
  Q_PROPERTY(QString text MEMBER _text NOTIFY faceChanged)
  Q_PROPERTY(QString icon MEMBER _icon NOTIFY faceChanged)
  Q_PROPERTY(Tone tone MEMBER _tone NOTIFY faceChanged)

 public:
  /// In the order of the theme's `tones`.
  enum class Tone { Gold, Navy, Green, Red, Blue, Violet, Paper };
  Q_ENUM(Tone)

  using Selectable::Selectable;

  /// Listeners run in the order added. Changes made during a click hold from the next one.
  Event<> Clicked;

  /// Replaces every listener with this one.
  void SetOnClick(Lifetime& owner, std::function<void()> listener);

  std::string Text() const { return FromQt(_text); }
  void SetText(std::string_view text);
  Picture Icon() const { return FromQt(_icon); }
  void SetIcon(const Picture& icon);
  Tone CurrentTone() const { return _tone; }
  void SetTone(Tone tone);

 signals:
  /// For wiring in QML; comes after `Clicked`.
  void clicked();
  void faceChanged();

 protected:
  void OnTapped() override;

 private:
  QString _text;
  QString _icon;
  Tone _tone = Tone::Gold;
};

}  // namespace marma
