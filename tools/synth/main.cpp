#include <iostream>

#include "tools/synth/Recipes.h"

// Writes every sound and music loop of the game into a folder. The build runs it.
int main(int argc, char** argv) try {
  if (argc != 2) {
    std::cerr << "usage: marma-synth FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto collection : {marma::synth::Effects, marma::synth::Music}) {
    for (auto& [name, peak, sound] : collection()) sound.Normalize(peak).Save(folder / name += ".wav");
  }
} catch (const std::exception& error) {
  std::cerr << "marma-synth: " << error.what() << '\n';
  return 1;
}
