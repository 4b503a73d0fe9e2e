/*
 * Stores a sprite's look and signals each change, with the tint's alpha held as the node's own
 * alpha.
 */
#include "platform/scene/Sprite.h"

namespace marma {

void Sprite::SetPicture(const Picture& picture) {
  _picture = ToQt(picture);
  emit pictureChanged();
}

Color Sprite::Tint() const {
  return {_tint.redF(), _tint.greenF(), _tint.blueF(), Alpha()};
}

void Sprite::SetTint(Color tint) {
  SetAlpha(tint.a);
  // Opaque, as Alpha() holds the rest.
  _tint = ToQt(Color{tint.r, tint.g, tint.b, 1});
  emit tintChanged();
}

void Sprite::SetDissolveAmount(float amount) {
  _dissolveAmount = amount;
  emit dissolveAmountChanged();
}

}  // namespace marma
