/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and reads and writes numbers, counted nouns and
 * times. Conversions from UTF-8 share `TakeCodePoint`, which consumes the front of a view; those
 * to UTF-8 share `AppendUtf8`, whose callers replace invalid codes first. `ParseTime` drives a
 * `TimeScanner`, which also consumes a view and gathers failures in one flag. `Trim` and `Split`
 * return views into the caller's text, which must outlive them.
 */
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace marma {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool IsContinuation(char byte) {
  return (byte & 0xc0) == 0x80;
}

bool IsSurrogate(char32_t code) {
  return code >= 0xd800 && code <= 0xdfff;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Needs a non-empty view and consumes at least one byte, so callers' loops end. A byte that breaks
// a sequence stays in the view: E2 82 41 gives U+FFFD, then 'A'.
char32_t TakeCodePoint(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Stray continuation bytes, C0 and C1, which could only begin overlong forms, and leads beyond
  // U+10FFFF.
  if (lead < 0xc2 || lead > 0xf4) return kReplacement;

  const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  // The mask keeps the lead's payload bits. E2 82 AC starts with 2, then grows to 0x82 and 0x20AC.
  char32_t code = lead & (0x3f >> following);
  for (int i = 0; i < following; ++i) {
    if (utf8.empty() || !IsContinuation(utf8.front())) return kReplacement;
    code = (code << 6) | (utf8.front() & 0x3f);
    utf8.remove_prefix(1);
  }
  // The smallest code that needs each length; E0 80 80 decodes to 0, below 0x800, and is refused
  // as overlong.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  return code < kSmallest[following] || code > 0x10ffff || IsSurrogate(code) ? kReplacement : code;
}

void AppendUtf8(std::string& utf8, char32_t code) {
  const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr unsigned kLead[] = {0x00, 0xc0, 0xe0, 0xf0};
  utf8 += static_cast<char>(kLead[following] | (code >> (6 * following)));
  for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3f));
}

/// Reads a date from left to right and remembers whether everything fitted.
struct TimeScanner {
  std::string_view rest;
  bool ok = true;

  // Leaves `ok` alone, so it can also test for optional parts.
  bool Skip(char c) {
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // After a failure scanning goes on with whatever value results; `ok` stays false, so one test at
  // the end is enough.
  int Number(std::size_t digits, int max, char before = 0) {
    if (before) ok &= Skip(before);
    const auto text = rest.substr(0, digits);
    rest.remove_prefix(text.size());
    const int value = ParseInt(text).value_or(0);
    // `ParseInt` would also take "+7" or " 7", hence the test for digits.
    ok &= text.size() == digits && std::ranges::all_of(text, IsDigit) && value <= max;
    return value;
  }

  std::chrono::minutes HoursAndMinutes() {
    // Read in a statement of its own, because the operands of a `+` have no fixed order of
    // evaluation.
    const std::chrono::hours hours{Number(2, 23)};
    return hours + std::chrono::minutes{Number(2, 59, ':')};
  }

  std::chrono::milliseconds Fraction() {
    int milliseconds = 0;
    // From the fourth digit on `unit` is 0, so further digits are consumed but add nothing:
    // ".1239" gives 123.
    for (int unit = 100; !rest.empty() && IsDigit(rest.front()); unit /= 10) milliseconds += unit * Number(1, 9);
    return std::chrono::milliseconds{milliseconds};
  }
};

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  // `substr` would throw for a start of `npos`.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // The separator must not be empty: it would be found at 0 each time, and the loop would not end.
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus. Requiring a digit after the plus keeps "+-5" invalid.
  if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string CountOf(int count, const CountedNoun& noun) {
  if (count == 1) return std::string(noun.one);
  if (count == 2) return std::string(noun.two);
  // From a hundred on the last two digits choose, as they do under a hundred.
  const int tail = std::abs(count) % 100;
  // 103 leaves 3 and takes `few`; 111 leaves 11 and takes `one`, as do 0 and 102.
  return fmt::format("{0} {1}", count, tail >= 3 && tail <= 10 ? noun.few : noun.one);
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string utf16;
  while (!utf8.empty()) {
    const auto code = TakeCodePoint(utf8);
    if (code < 0x10000) {
      utf16 += static_cast<char16_t>(code);
    } else {
      // U+1F600 becomes D83D DE00. The low half needs no subtraction, since 0x10000 has no bits in
      // the lowest ten.
      utf16 += static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10));
      utf16 += static_cast<char16_t>(0xdc00 + (code & 0x3ff));
    }
  }
  return utf16;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t code = utf16[i];
    // Only a high surrogate directly before a low one makes a pair; a lone one falls through and
    // is replaced.
    if ((code & 0xfc00) == 0xd800 && i + 1 < utf16.size() && (utf16[i + 1] & 0xfc00) == 0xdc00) {
      code = 0x10000 + ((code & 0x3ff) << 10) + (utf16[++i] & 0x3ff);
    }
    AppendUtf8(utf8, IsSurrogate(code) ? kReplacement : code);
  }
  return utf8;
}

std::string ToUtf8(std::u32string_view utf32) {
  std::string utf8;
  for (const char32_t code : utf32) AppendUtf8(utf8, IsSurrogate(code) || code > 0x10ffff ? kReplacement : code);
  return utf8;
}

std::u32string ToUtf32(std::string_view utf8) {
  std::u32string utf32;
  while (!utf8.empty()) utf32 += TakeCodePoint(utf8);
  return utf32;
}

std::size_t CharacterCount(std::string_view utf8) {
  // Counts the bytes that begin a character. In malformed text this can differ from the length of
  // `ToUtf32`: a stray 0x80 counts nothing here.
  return utf8.size() - std::ranges::count_if(utf8, IsContinuation);
}

std::string FormatTime(UtcTime time) {
  // `floor` rounds towards the past, so the time of day is not negative before 1970 either.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  const auto milliseconds = clock.subseconds().count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     milliseconds ? fmt::format(".{:03}", milliseconds) : "");
}

std::optional<UtcTime> ParseTime(std::string_view text) {
  TimeScanner scan{text};
  const std::chrono::year year{scan.Number(4, 9999)};
  const int month = scan.Number(2, 12, '-');
  const auto date = year / month / scan.Number(2, 31, '-');
  // The ranges let 2023-02-30 through, and `sys_days` would turn it into a day in March.
  if (!scan.ok || !date.ok()) return std::nullopt;

  UtcTime time = std::chrono::sys_days{date};
  if (scan.Skip('T') || scan.Skip(' ')) {
    time += scan.HoursAndMinutes();
    time += std::chrono::seconds{scan.Number(2, 59, ':')};
    if (scan.Skip('.')) time += scan.Fraction();
    if (scan.Skip('+')) {
      // An offset says how far local time is ahead of UTC: 12:00+03:00 is 09:00 UTC.
      time -= scan.HoursAndMinutes();
    } else if (scan.Skip('-')) {
      time += scan.HoursAndMinutes();
    } else {
      // The 'Z' is optional; anything else stays in `rest` and fails the last test.
      scan.Skip('Z');
    }
  }
  return scan.ok && scan.rest.empty() ? std::optional(time) : std::nullopt;
}

}  // namespace marma
