#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
  /// Kept by Unicode never to be a character: U+FDD0 to U+FDEF, and the last two of each plane.
  Noncharacter,
};

CharacterKind KindOf(char32_t code);

/// The characters that set the direction of the text after them until they are closed: embeddings, overrides and
/// isolates.
bool IsDirectionOverride(char32_t code);

/// Why a name, a player's or a deck's, would not do; its length and its spaces are each name's own rule.
enum class NameFault : std::uint8_t {
  None,
  TooLong,
  /// A control, or a line or paragraph break.
  Control,
  /// A character that shows nothing or changes the direction of the text, but within an emoji: direction marks,
  /// joiners, zero widths, fillers.
  Hidden,
  /// More marks on one character than any script puts there.
  CrowdedMarks,
  Noncharacter,
};
inline constexpr int kMostMarksOnACharacter = 4;

/// The first fault of a name that does not show plainly what it says.
NameFault FirstFaultIn(std::u32string_view name);
/// The name without the characters that `FirstFaultIn` finds fault with: what it shows, as near as can be.
std::u32string WithoutFaults(std::u32string_view name);

/// The canonical combining class, which orders the marks on a character.
int CombiningClassOf(char32_t code);
/// Normalisation form C: the same text composed as far as it goes, so that text that looks the same compares the same.
std::u32string ToNfc(std::u32string_view text);

}  // namespace marma
