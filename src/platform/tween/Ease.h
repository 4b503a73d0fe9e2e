#pragma once

#include "platform/core/Enum.h"

namespace marma {

// clang-format off
MARMA_ENUM(Ease,
           Linear,
           InSine,    OutSine,    InOutSine,
           InQuad,    OutQuad,    InOutQuad,
           InCubic,   OutCubic,   InOutCubic,
           InQuart,   OutQuart,   InOutQuart,
           InQuint,   OutQuint,   InOutQuint,
           InExpo,    OutExpo,    InOutExpo,
           InCirc,    OutCirc,    InOutCirc,
           InBack,    OutBack,    InOutBack);
// clang-format on

/// Progress at time `t` of 0 to 1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

}  // namespace marma
