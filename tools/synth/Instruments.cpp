/*
 * Turns the raw waves and filters of Sound into instruments, and written scores into lines of
 * notes. Play reads a score word by word, finds each note's frequency with Pitch and calls the
 * instrument with the time the note is held. Many instruments ring on past that time, and Add lets
 * the tails overlap the next notes. The unpitched sounds are mostly filtered noise with an
 * envelope on top.
 */
#include "tools/synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>

namespace marma::synth {
namespace {

/// A pitch that wavers more the longer it is held.
Curve Vibrato(double pitch, double seconds, double depth, double rate = 5.5) {
  // A curve runs from 0 to 1, so `seconds` must be the length of the sound it is used for. The
  // wavering reaches full depth after a third of a second; at 0.1 s it has 30% of it.
  return Curve([=](double progress) {
    const double time = progress * seconds;
    return pitch * (1 + depth * std::min(1.0, 3 * time) * std::sin(2 * std::numbers::pi * rate * time));
  });
}

/// Several players on one note, none of them quite in tune.
Sound Section(int players, double spread, double pitch, double seconds) {
  Sound section;
  for (int i = 0; i < players; ++i) {
    // The players spread evenly from -spread to +spread: three at 0.003 play at 0.997, 1 and 1.003
    // times the pitch. At least two are needed, as one would divide by zero here.
    section.Add(0, Saw(pitch * (1 + spread * (2.0 * i / (players - 1) - 1)), seconds), 1.0 / players);
  }
  return section;
}

Sound Stroke(char letter) {
  switch (letter) {
    case 'D': return Thump(105, 0.34).Add(0, Tick(700), 0.2);
    // Starting from an empty Sound lets Add's gain apply to the first part as well.
    case 'T': return Sound().Add(0, Sine(587, 0.1).Strike(0.001), 0.35).Add(0, Tick(3000, 0.07), 0.5);
    case 'k': return Sound().Add(0, Sine(784, 0.05).Strike(0.001), 0.12).Add(0, Tick(3800), 0.2);
    case 'B': return Thump(58, 0.4);
    case 'C': return Scatter(5, 0.025, [] { return Noise(0.12).BandPass(1400, 1.2).Strike(0.001); });
    case 's': return Sound().Add(0, Noise(0.07).BandPass(7500, 2).Strike(0.012), 0.2);
    default: return {};
  }
}

}  // namespace

double Pitch(std::string_view note) {
  // A letter's position is its distance from C in semitones. "Eb5" is 4 - 1 + 12 = 15 above C4, so
  // 6 above A4, which gives 622 Hz. The octave is a single digit.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const int fromC4 = static_cast<int>(kOctave.find(note.front())) + accidental + 12 * (note.back() - '4');
  return 440 * std::exp2((fromC4 - 9) / 12.0);
}

// Its strings come in pairs.
Sound Oud(double pitch, double seconds) {
  // The second string comes 4 ms late and slightly sharp, which gives the pair its shimmer.
  return String(pitch, seconds + 0.6).Add(0.004, String(pitch * 1.003, seconds + 0.5), 0.6);
}

Sound Flute(double pitch, double seconds) {
  const double length = seconds + 0.05;
  return Sine(Vibrato(pitch, length, 0.007), length)
      .Add(0, Sine(Vibrato(2 * pitch, length, 0.007), length), 0.22)
      .Add(0, Noise(length).BandPass(2 * pitch, 6), 0.25)
      .Hold(0.05, 0.09);
}

Sound Brass(double pitch, double seconds) {
  return Section(3, 0.003, pitch, seconds + 0.04).LowPass({pitch * 6, pitch * 3}).Hold(0.025, 0.07);
}

Sound Bell(double pitch, double seconds) {
  // The added half second lets a bell rung for 0 seconds still be heard.
  const double length = seconds + 0.5;
  return Sine(pitch, length)
      .Strike()
      .Add(0, Sine(2 * pitch, length / 2).Strike(), 0.3)
      .Add(0, Sine(3.01 * pitch, length / 4).Strike(), 0.15);
}

Sound Marimba(double pitch, double seconds) {
  return Sine(pitch, seconds + 0.2).Strike().Add(0, Sine(4 * pitch, 0.06).Strike(), 0.25);
}

Sound Bass(double pitch, double seconds) {
  return Saw(pitch, seconds).LowPass({700, 180}).Add(0, Sine(pitch, seconds), 0.3).Hold(0.008, seconds / 2);
}

Sound Strings(double pitch, double seconds) {
  return Section(3, 0.004, pitch, seconds + 0.3).LowPass(1300).Hold(0.3, 0.4);
}

Sound Choir(double pitch, double seconds) {
  Sound voices = Section(9, 0.018, pitch, seconds + 0.12).Hold(0.1, 0.16);
  // Filters change a sound in place, so the first band works on a copy and leaves `voices` whole
  // for the second.
  return Sound(voices).BandPass(450, 4).Add(0, voices.BandPass(850, 5), 0.7);
}

Sound Play(Instrument instrument, double step, const std::string& score) {
  std::istringstream text(score);
  std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
  // Removed before anything is timed, because a word's place in the list sets its start. Only a
  // "|" with space around it counts as a bar line.
  std::erase(words, "|");

  Sound line;
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "-" || *word == ".") continue;
    // A note lasts until the first word that is not "-". With a step of 0.1, "D5 - . A5" holds D5
    // for 0.2 s and starts A5 at 0.3. Rests at the end add no length.
    const auto next = std::find_if(word + 1, words.end(), [](const std::string& later) { return later != "-"; });
    std::istringstream chord(*word);
    for (std::string note; std::getline(chord, note, '+');) {
      line.Add(step * static_cast<double>(word - words.begin()),
               instrument(Pitch(note), step * static_cast<double>(next - word)));
    }
  }
  return line;
}

Sound Drums(double step, std::string_view rhythm) {
  Sound drums;
  for (double at = 0; const char letter : rhythm) {
    drums.Add(at, Stroke(letter), Chance(0.85, 1));  // no hand strikes twice alike
    at += step;
  }
  return drums;
}

Sound Thump(double pitch, double seconds) {
  // The pitch starts at 2.2 times its goal and drops with a time constant of 20 ms, whatever the
  // length. Thump(100) goes from 220 Hz to 144 after 20 ms.
  const Curve drop([=](double progress) { return pitch * (1 + 1.2 * std::exp(-progress * seconds / 0.02)); });
  return Sine(drop, seconds).Strike(0.002);
}

Sound Tick(double pitch, double seconds) {
  // A narrow band keeps little of the noise, and how much depends on the pitch, so the level is
  // evened out before the strike.
  return Noise(seconds).BandPass(pitch, 4).Normalize(1).Strike(0.001);
}

Sound Whoosh(const Curve& pitch, double seconds, double peak) {
  return Noise(seconds).BandPass(pitch, 2).LowPass(7000).Normalize(1).Swell(peak);
}

Sound Cymbal(double seconds) {
  return Noise(seconds).BandPass({7000, 4500}, 1.2).Strike();
}

// The trill is the pea going round.
Sound Whistle(double seconds) {
  // Pitch and loudness waver at the same 38 turns a second. The pitch part is still growing during
  // a short blast.
  return Sine(Vibrato(2350, seconds, 0.025, 38), seconds)
      .Add(0, Sine(Vibrato(2640, seconds, 0.025, 38), seconds), 0.4)
      .Add(0, Noise(seconds).BandPass(2500, 5), 0.3)
      .Tremolo(38, 0.4)
      .Hold(0.02, 0.04);
}

Sound Roar(const Curve& pitch, double seconds) {
  const Curve upper([=](double progress) { return 1.9 * pitch(progress); });
  return Noise(seconds).BandPass(pitch, 2.2).Add(0, Noise(seconds).BandPass(upper, 3), 0.5).LowPass(2400).Normalize(1);
}

Sound Scatter(int count, double seconds, const std::function<Sound()>& make) {
  Sound all;
  for (int i = 0; i < count; ++i) {
    const Sound one = make();
    const double at = Chance(0, seconds);
    // Later sounds are softer: the weight falls from 1 at the start to 0.3 at the end.
    all.Add(at, one, Chance(0.3, 1) * (1 - 0.7 * at / seconds));
  }
  return all;
}

}  // namespace marma::synth
