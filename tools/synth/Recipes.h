#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/Sound.h"

namespace marma::synth {

/// One file of the game's sound: its name, how loud it peaks (1 is full scale) and how it is made.
struct Recipe {
  std::string_view name;
  double peak;
  Sound sound;
};

/// The sound effects, named for their `SoundClip`.
std::vector<Recipe> Effects();
/// The three loops: home, match and crowd.
std::vector<Recipe> Music();

}  // namespace marma::synth
