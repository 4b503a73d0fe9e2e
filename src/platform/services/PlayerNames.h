#pragma once

#include <cstddef>
#include <string_view>

namespace marma {

/// The names that players choose, as the server holds them to it and the game checks before it asks.
inline constexpr std::size_t kMaxNameLength = 50;

/// 1 to 50 characters of UTF-8, at least one of which shows by itself, and none of them a space, a control, one that
/// shows nothing (but within an emoji), or one that looks like the '#' before the digits that tell namesakes apart.
bool IsValidPlayerName(std::string_view name);

}  // namespace marma
