/*
 * Reads a WAV header straight into a struct, checks it, and then reads the samples behind it in
 * one go.
 */
#include "platform/audio/AudioClip.h"

#include <array>
#include <bit>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace marma {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read straight into memory");

// Each field falls on its natural alignment, so there is no padding and the struct is exactly the
// file's first 44 bytes. A file with another chunk before "data" fails the check.
struct WavHeader {
  std::array<char, 4> riff;
  std::uint32_t fileSize;
  std::array<char, 8> waveFormat;
  std::uint32_t formatSize;
  std::uint16_t encoding, channels;
  std::uint32_t sampleRate, bytesPerSecond;
  std::uint16_t bytesPerSample, bitsPerSample;
  std::array<char, 4> data;
  std::uint32_t dataSize;

  bool IsPlainMono() const {
    const auto text = [](const auto& tag) { return std::string_view(tag.data(), tag.size()); };
    return text(riff) == "RIFF" && text(waveFormat) == "WAVEfmt " && text(data) == "data" && encoding == 1 &&
           channels == 1 && bitsPerSample == 16;
  }
};

}  // namespace

AudioClip AudioClip::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  WavHeader header{};
  // The read comes first: once it succeeds the file has at least 44 bytes, so the subtraction
  // cannot wrap below zero.
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || !header.IsPlainMono() ||
      header.dataSize > file_size(file) - sizeof header) {
    throw std::runtime_error(file.string() + " is missing, or is not a whole 16-bit mono WAV file");
  }
  AudioClip clip{static_cast<int>(header.sampleRate), std::vector<std::int16_t>(header.dataSize / 2)};
  in.read(reinterpret_cast<char*>(clip.samples.data()), 2 * std::ssize(clip.samples));
  return clip;
}

}  // namespace marma
