#pragma once

#include <algorithm>
#include <string_view>

#include "platform/core/Text.h"

namespace marma {

/// The age that was typed; 0, which no form accepts, for anything but a positive number.
inline int ParseAge(std::string_view text) {
  return std::max(0, ParseInt(text).value_or(0));
}

}  // namespace marma
