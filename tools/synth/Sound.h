#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace marma::synth {

constexpr int kSampleRate = 44100;

/// A value that changes over the course of a sound: it is given the progress, from 0 to 1.
class Curve {
 public:
  Curve(double constant);
  /// A glide that sounds even: equal ratios in equal times.
  Curve(double from, double to);
  explicit Curve(std::function<double(double progress)> shape) : _shape(std::move(shape)) {}

  double operator()(double progress) const { return _shape(progress); }

 private:
  std::function<double(double)> _shape;
};

/// Mono samples and what can be done to them. Times are in seconds and pitches in hertz. The operations change the
/// sound in place and return it, so that a recipe reads as one chain.
class Sound {
 public:
  Sound() = default;
  /// Calls `sample` for every instant, in order.
  Sound(double seconds, const std::function<double(double time)>& sample);

  /// Mixes another sound in, growing to hold it.
  Sound& Add(double at, const Sound& other, double gain = 1);

  /// Rises quickly and dies away, like something struck.
  Sound& Strike(double attack = 0.003);
  /// Rises, holds and falls, like something blown.
  Sound& Hold(double attack, double release);
  /// Rises to `peak` (a share of the length) and falls again.
  Sound& Swell(double peak = 0.5);
  Sound& Tremolo(double rate, double depth);

  Sound& LowPass(const Curve& cutoff);
  Sound& BandPass(const Curve& centre, double sharpness);
  /// Adds the reverberation of a hall, and the time it needs to ring out.
  Sound& Hall(double amount, double seconds = 0.9);

  /// Folds whatever rings past `seconds` back onto the start, so that the sound repeats without a seam.
  Sound& Loop(double seconds);
  Sound& Normalize(double peak);

  /// Writes a 16-bit WAV file.
  void Save(const std::filesystem::path& file) const;

 private:
  Sound& Shape(const std::function<double(double time)>& gain);
  Sound& Filter(const Curve& frequency, double sharpness, bool keepLows);
  double Seconds() const { return static_cast<double>(_samples.size()) / kSampleRate; }

  std::vector<double> _samples;
};

Sound Sine(const Curve& pitch, double seconds);
/// A buzzy tone with every harmonic, to be filtered.
Sound Saw(const Curve& pitch, double seconds);
/// White noise; the same on every build.
Sound Noise(double seconds);
/// A plucked string.
Sound String(double pitch, double seconds);

/// A number from `low` up to `high`, from the same repeatable source as the noise.
double Chance(double low, double high);

}  // namespace marma::synth
