#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"

// All text in the game is UTF-8 in a std::string.
namespace marma {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included; at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
/// Only ASCII letters have a case here.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A 32-bit decimal integer, with an optional sign and surrounding white space.
std::optional<int> ParseInt(std::string_view text);

/// A noun in the three forms that Arabic counts with.
struct CountedNoun {
  std::string_view one;  // هدف
  std::string_view two;  // هدفين
  std::string_view few;  // أهداف, after three to ten
};
/// A count as it is said: "هدف", "هدفين", "3 أهداف", and "0 هدف" or "11 هدف", which take the singular.
std::string CountOf(int count, const CountedNoun& noun);

/// Malformed sequences become U+FFFD in both directions.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);
std::u32string ToUtf32(std::string_view utf8);
/// The number of code points.
std::size_t CharacterCount(std::string_view utf8);

/// "2026-06-15T12:00:00Z", with milliseconds when there are any.
std::string FormatTime(UtcTime time);
/// An ISO 8601 date, or date and time; without a zone it is taken as UTC.
std::optional<UtcTime> ParseTime(std::string_view text);

}  // namespace marma
