#include "platform/services/PlayerNames.h"

#include <algorithm>
#include <string>

#include "platform/core/Text.h"
#include "platform/core/Unicode.h"

namespace marma {
namespace {

bool IsLikeHash(char32_t code) {
  // #, full-width and small #, music sharp, viewdata square, the mathematical signs of crossed strokes, and the
  // double cross of box drawing.
  constexpr char32_t kHashes[] = {0x23, 0xff03, 0xfe5f, 0x266f, 0x2317, 0x22d5, 0x29e3, 0x29e5, 0x2a68, 0x2a69, 0x256c};
  return std::ranges::find(kHashes, code) != std::end(kHashes);
}

}  // namespace

bool IsValidPlayerName(std::string_view name) {
  const std::u32string text = ToNfc(ToUtf32(name));
  if (text.empty() || text.size() > kMaxNameLength || FirstFaultIn(text) != NameFault::None) return false;
  if (std::ranges::any_of(text, IsLikeHash) || std::ranges::count(text, CharacterKind::Space, KindOf) > 0) return false;
  return std::ranges::count(text, CharacterKind::Shown, KindOf) > 0;
}

std::string NormalPlayerName(std::string_view name) {
  return ToUtf8(ToNfc(ToUtf32(name)));
}

}  // namespace marma
