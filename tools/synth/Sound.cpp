/*
 * Makes and shapes mono sound as a row of samples held in memory. Sources such as Sine and Noise
 * fill a new Sound, and the shaping methods change it in place and return it, so calls can be
 * chained. Envelopes go through Shape and filters through Filter, both working on the length the
 * sound has at that moment. Samples may go beyond 1 while mixing, but Save needs them within -1 to
 * 1. The random parts all draw on one generator in Chance.
 */
#include "tools/synth/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>
#include <string>

namespace marma::synth {
namespace {

constexpr double kPi = std::numbers::pi;

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// From 0 to 1 without a corner at either end; corners are heard as clicks.
double Ramp(double share) {
  share = std::clamp(share, 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

/// Rounds off a saw's jump, whose harmonics would otherwise fold back as a harsh whine.
double SawCorrection(double phase, double step) {
  // `step` is the phase covered by one sample, so only the samples next to the jump are touched.
  // At phase 0 the saw's -1 becomes 0, halfway across the jump.
  if (phase < step) return -std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
  return 0;
}

}  // namespace

Curve::Curve(double constant) : _shape([=](double) { return constant; }) {}

// Equal times cover equal musical intervals: from 440 to 880 it passes 622 halfway, not 660. Both
// ends must be above zero.
Curve::Curve(double from, double to) : _shape([=](double progress) { return from * std::pow(to / from, progress); }) {}

Sound::Sound(double seconds, const std::function<double(double)>& sample) : _samples(SampleCount(seconds)) {
  for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] = sample(static_cast<double>(i) / kSampleRate);
}

Sound& Sound::Add(double at, const Sound& other, double gain) {
  const std::size_t start = SampleCount(at);
  // The sound grows to hold the other one and is never shortened.
  _samples.resize(std::max(_samples.size(), start + other._samples.size()));
  for (std::size_t i = 0; i < other._samples.size(); ++i) _samples[start + i] += gain * other._samples[i];
  return *this;
}

Sound& Sound::Shape(const std::function<double(double)>& gain) {
  for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] *= gain(static_cast<double>(i) / kSampleRate);
  return *this;
}

Sound& Sound::Strike(double attack) {
  const double length = Seconds();
  // The decay stretches with the length and still has e^-5, or 0.7%, left at the end; the release
  // of Hold takes that down to zero.
  return Hold(attack, length / 4).Shape([=](double time) { return std::exp(-5 * time / length); });
}

Sound& Sound::Hold(double attack, double release) {
  const double length = Seconds();
  // The two ramps are multiplied, so they may overlap in a short sound without a jump.
  return Shape([=](double time) { return Ramp(time / attack) * Ramp((length - time) / release); });
}

Sound& Sound::Swell(double peak) {
  return Hold(Seconds() * peak, Seconds() * (1 - peak));
}

Sound& Sound::Tremolo(double rate, double depth) {
  // The squared sine dips once a turn, from 1 down to 1 - depth: a depth of 0.8 leaves a fifth of
  // the level.
  return Shape([=](double time) { return 1 - depth * std::pow(std::sin(kPi * rate * time), 2); });
}

Sound& Sound::LowPass(const Curve& cutoff) {
  return Filter(cutoff, 0.7, true);
}

Sound& Sound::BandPass(const Curve& centre, double sharpness) {
  return Filter(centre, sharpness, false);
}

// A state-variable filter, which stays stable while its frequency moves.
Sound& Sound::Filter(const Curve& frequency, double sharpness, bool keepLows) {
  constexpr std::size_t kRetuneEvery = 16;
  double tuning = 0, bandState = 0, lowState = 0;
  for (std::size_t i = 0; i < _samples.size(); ++i) {
    if (i % kRetuneEvery == 0) {
      // The curve and the tangent are worked out once for 16 samples to save time. The frequency
      // must stay below half the sample rate, where the tangent runs off to infinity.
      tuning = std::tan(kPi * frequency(static_cast<double>(i) / static_cast<double>(_samples.size())) / kSampleRate);
    }
    const double band = (bandState + tuning * (_samples[i] - lowState)) / (1 + tuning * (tuning + 1 / sharpness));
    const double low = lowState + tuning * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    // At its centre the band is raised by `sharpness` while its width shrinks by as much. Dividing
    // by the root keeps filtered noise about equally strong at any sharpness.
    _samples[i] = keepLows ? low : band / std::sqrt(sharpness);
  }
  return *this;
}

// Parallel echoes of unrelated lengths, each a little duller at every turn.
Sound& Sound::Hall(double amount, double seconds) {
  Sound wet;
  for (const double delay : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0493, 0.0571}) {
    // Chosen so that an echo falls to a thousandth after `seconds`. For 1 s, the 0.0253 s delay
    // keeps 0.84 at each turn.
    const double feedback = std::pow(0.001, delay / seconds);
    const std::size_t gap = SampleCount(delay);
    Sound echo;
    echo._samples.resize(_samples.size() + SampleCount(seconds));
    double dulled = 0;
    for (std::size_t i = gap; i < echo._samples.size(); ++i) {
      const double input = i - gap < _samples.size() ? _samples[i - gap] : 0;
      // Moving only halfway towards the new value smooths the signal. The echo read here was
      // written one gap earlier, so it is dulled again at each pass.
      dulled += 0.5 * (input + echo._samples[i - gap] - dulled);
      echo._samples[i] = feedback * dulled;
    }
    wet.Add(0, echo);
  }
  // The dry sound keeps its level and becomes longer by `seconds`; the fade stops the tail from
  // being cut off.
  return Add(0, wet.Hold(0.001, seconds / 4), amount / 3);
}

Sound& Sound::Loop(double seconds) {
  const std::size_t length = SampleCount(seconds);
  // Everything past the end is added back from the start, wrapping round more than once if need
  // be. A shorter sound is filled up with silence by the resize.
  for (std::size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
  return *this;
}

Sound& Sound::Normalize(double peak) {
  const auto [lowest, highest] = std::ranges::minmax(_samples);
  // Measures the larger swing, up or down. The sound needs at least one sample other than zero,
  // since this divides by it.
  const double gain = peak / std::max(-lowest, highest);
  return Shape([=](double) { return gain; });
}

void Sound::Save(const std::filesystem::path& file) const {
  std::string wav;
  const auto number = [&wav](auto value, int bytes) {
    // Writes the lowest byte first, as WAV requires. Through the unsigned cast a sample of -1
    // becomes FF FF.
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
  };
  const std::size_t dataSize = 2 * _samples.size();
  wav += "RIFF";
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format block and 8 for the
  // data heading make 36.
  number(36 + dataSize, 4);
  wav += "WAVEfmt ";
  number(16, 4);  // size of the format block
  number(1, 2);   // uncompressed
  number(1, 2);   // channels
  number(kSampleRate, 4);
  number(2 * kSampleRate, 4);  // bytes a second
  number(2, 2);                // bytes a sample
  number(16, 2);               // bits a sample
  wav += "data";
  number(dataSize, 4);
  for (const double sample : _samples) number(std::lround(sample * INT16_MAX), 2);

  std::ofstream out;
  // Set before opening, so that a file that cannot be opened throws too. The flush brings write
  // errors out here, as the destructor would swallow them.
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(file, std::ios::binary);
  out << wav << std::flush;
}

Sound Sine(const Curve& pitch, double seconds) {
  double phase = 0;
  // Adding up the phase keeps the wave unbroken while the pitch moves. It relies on the samples
  // being asked for once each and in order, as the constructor does.
  return {seconds, [&](double time) { return std::sin(phase += 2 * kPi * pitch(time / seconds) / kSampleRate); }};
}

Sound Saw(const Curve& pitch, double seconds) {
  // A random start keeps the players of a section from lining up their jumps.
  double phase = Chance(0, 1);
  return {seconds, [&](double time) {
            const double step = pitch(time / seconds) / kSampleRate;
            phase += step;
            phase -= std::floor(phase);
            return 2 * phase - 1 - SawCorrection(phase, step);
          }};
}

Sound Noise(double seconds) {
  return {seconds, [](double) { return Chance(-1, 1); }};
}

// A string plucked near its bridge: the harmonics start together and the high ones fade first.
Sound String(double pitch, double seconds) {
  constexpr double kPluckPoint = 0.17;
  Sound string;
  // Higher harmonics are shorter, the fourth lasting half as long as the first. The sixth is
  // almost silent, because the pluck point lies close to where it does not move.
  for (int harmonic = 1; harmonic <= 12 && harmonic * pitch < 7000; ++harmonic) {
    string.Add(0, Sine(harmonic * pitch, seconds / std::sqrt(harmonic)).Strike(0.002),
               std::sin(kPi * harmonic * kPluckPoint) / harmonic);
  }
  return string;
}

double Chance(double low, double high) {
  // Never seeded, so the same calls in the same order give the same sounds on every run. Adding a
  // draw shifts all that follow.
  static std::minstd_rand source;
  return std::lerp(low, high, static_cast<double>(source()) / std::minstd_rand::max());
}

}  // namespace marma::synth
