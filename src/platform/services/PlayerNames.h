#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace marma {

/// The names that players choose, as the server holds them to it and the game checks before it asks.
inline constexpr std::size_t kMaxNameLength = 50;

/// 1 to 50 characters of UTF-8 once normalised, at least one of which shows by itself, and none of them a space, a
/// control, a noncharacter, one that shows nothing (but within an emoji), one that looks like the '#' before the digits
/// that tell namesakes apart, or a mark beyond the few that one character may carry.
bool IsValidPlayerName(std::string_view name);

/// The form in which names are compared and stored: NFC, so that a name typed with its marks apart is the same name.
std::string NormalPlayerName(std::string_view name);

}  // namespace marma
