#include "platform/services/PlayerNames.h"

#include <algorithm>
#include <string>

#include "platform/core/Text.h"
#include "platform/core/Unicode.h"

namespace marma {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200d, kTextStyle = 0xfe0e, kEmojiStyle = 0xfe0f, kKeycap = 0x20e3;
constexpr char32_t kBlackFlag = 0x1f3f4, kCancelTag = 0xe007f;

bool IsLikeHash(char32_t code) {
  // #, full-width and small #, music sharp, viewdata square, the mathematical signs of crossed strokes, and the
  // double cross of box drawing.
  constexpr char32_t kHashes[] = {0x23, 0xff03, 0xfe5f, 0x266f, 0x2317, 0x22d5, 0x29e3, 0x29e5, 0x2a68, 0x2a69, 0x256c};
  return std::ranges::find(kHashes, code) != std::end(kHashes);
}

/// The blocks that emoji come from, roughly: enough to tell the invisible characters that join and style them.
bool IsPictograph(char32_t code) {
  constexpr char32_t kSingles[] = {0xa9, 0xae, 0x203c, 0x2049, 0x2122, 0x2139, 0x3030, 0x303d, 0x3297, 0x3299};
  return (code >= 0x2190 && code <= 0x2bff) || (code >= 0x1f000 && code <= 0x1faff) ||
         std::ranges::find(kSingles, code) != std::end(kSingles);
}

bool IsTag(char32_t code) {
  return code >= 0xe0020 && code <= kCancelTag;
}

/// Whether the invisible character at `at` belongs to an emoji: a style after a pictograph or before a keycap, a
/// joiner between two pictographs, or the few tags of the flag of a country's part.
bool IsWithinEmoji(std::u32string_view text, std::size_t at) {
  const char32_t code = text[at];
  const char32_t before = at > 0 ? text[at - 1] : 0;
  const char32_t after = at + 1 < text.size() ? text[at + 1] : 0;
  if (code == kTextStyle || code == kEmojiStyle) return IsPictograph(before) || after == kKeycap;
  if (code == kZeroWidthJoiner) return (IsPictograph(before) || before == kEmojiStyle) && IsPictograph(after);
  if (!IsTag(code)) return false;
  std::size_t start = at, end = at;
  while (start > 0 && IsTag(text[start - 1])) --start;
  while (end + 1 < text.size() && IsTag(text[end + 1])) ++end;
  constexpr std::size_t kMostTags = 8;
  return start > 0 && text[start - 1] == kBlackFlag && text[end] == kCancelTag && end - start < kMostTags;
}

}  // namespace

bool IsValidPlayerName(std::string_view name) {
  const std::u32string text = ToUtf32(name);
  if (text.empty() || text.size() > kMaxNameLength) return false;
  bool shows = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLikeHash(text[i])) return false;
    switch (KindOf(text[i])) {
      case CharacterKind::Shown: shows = true; break;
      case CharacterKind::Mark: break;
      case CharacterKind::Invisible:
        if (!IsWithinEmoji(text, i)) return false;
        break;
      case CharacterKind::Space:
      case CharacterKind::Control: return false;
    }
  }
  return shows;
}

}  // namespace marma
