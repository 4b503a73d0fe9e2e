/*
 * Keeps the button's face in Qt types and reports a change to any part of it through one shared
 * signal, even when the new value equals the old.
 */
#include "platform/ui/Button.h"

namespace marma {

void Button::SetOnClick(Lifetime& owner, std::function<void()> listener) {
  Clicked.Clear();
  Clicked.Subscribe(owner, std::move(listener));
}

void Button::SetText(std::string_view text) {
  _text = ToQt(text);
  emit faceChanged();
}

void Button::SetIcon(const Picture& icon) {
  _icon = ToQt(icon);
  emit faceChanged();
}

void Button::SetTone(Tone tone) {
  _tone = tone;
  emit faceChanged();
}

void Button::OnTapped() {
  Clicked.Raise();
  emit clicked();
}

}  // namespace marma
