#pragma once

#include "platform/core/Lifetime.h"

namespace marma {

/// Says which of the game's events plays which sound, for as long as `owner` lives.
void ConnectSoundCues(const Lifetime& owner);

}  // namespace marma
