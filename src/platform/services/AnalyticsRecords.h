#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Json.h"

namespace marma {

using AnalyticsValue = std::variant<std::string, int, float, double, bool, UtcTime>;
/// In the order given: `{{"Count", 3}, {"Status", "Success"}}`.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace marma
