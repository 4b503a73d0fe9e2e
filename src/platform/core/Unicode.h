#pragma once

#include <cstdint>

namespace marma {

/// What a character does to a line of text, after the general categories of Unicode 14.0.
enum class CharacterKind : std::uint8_t {
  /// Shows by itself: a letter, digit, symbol or punctuation, or a character this table does not know yet.
  Shown,
  /// Shows on the character before it, as harakat do.
  Mark,
  /// Blank space, or a line or paragraph break.
  Space,
  /// A code of old terminals, such as a tab or a newline.
  Control,
  /// Shows nothing, or only blank, and yet is there: zero widths, direction marks and overrides, variation
  /// selectors, tags, fillers.
  Invisible,
};

CharacterKind KindOf(char32_t code);

/// The characters that set the direction of the text after them until they are closed: embeddings, overrides and
/// isolates.
bool IsDirectionOverride(char32_t code);

}  // namespace marma
