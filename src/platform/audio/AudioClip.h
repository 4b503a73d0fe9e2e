#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace marma {

/// A sound in memory: mono, 16 bits a sample.
struct AudioClip {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;

  /// Reads a WAV file as the synthesiser writes them. Throws for any other kind of file.
  static AudioClip Load(const std::filesystem::path& file);
};

}  // namespace marma
