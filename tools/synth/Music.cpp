/*
 * Writes the three loops as scores, one sound for each part, and mixes them on a grid of bars.
 * Parts added before Hall get its echo, while those added after stay dry and keep the beat clear.
 * Loop comes last: it cuts the mix to its exact length and folds whatever rings beyond the end
 * onto the beginning, so the join is not heard.
 */
#include "tools/synth/Instruments.h"
#include "tools/synth/Recipes.h"

namespace marma::synth {
namespace {

Sound Repeat(int times, double every, const Sound& sound) {
  Sound repeated;
  // Copies start `every` seconds apart whatever the sound's own length. A ringing tail runs into
  // the next copy, and rests dropped at the end of a score do not pull it forward.
  for (int i = 0; i < times; ++i) repeated.Add(i * every, sound);
  return repeated;
}

/// A street-café tune in the hijaz mode over a maqsum beat: the oud has eight bars and the flute answers.
Sound Home() {
  // An eighth at 105 beats a minute is 30 / 105 = 0.286 s, so the 16 bars take about 36.6 s.
  constexpr double kEighth = 30.0 / 105;
  constexpr double kBar = 8 * kEighth;
  const Sound oud =
      Play(Oud, kEighth,
           "D4 - F#4 G4 A4 - A4 . | Bb4 A4 G4 F#4 A4 - - . | G4 - Bb4 A4 G4 - F#4 G4 | A4 - - . A4 G4 F#4 Eb4 |"
           "D4 - F#4 G4 A4 - D5 . | C5 Bb4 A4 G4 Bb4 - - . | C5 Bb4 A4 G4 F#4 G4 Eb4 - | D4 - - . A3 . D4 .");
  const Sound flute =
      Play(Flute, kEighth,
           "D5 - - - C5 D5 Eb5 - | D5 - - - - . A4 . | Bb4 - D5 - C5 Bb4 A4 G4 | A4 - - - - . . . |"
           "A4 - D5 - F#5 - Eb5 D5 | G5 - - F#5 Eb5 D5 - . | C5 - Eb5 D5 C5 Bb4 A4 G4 | F#4 G4 A4 - - - . .");
  const Sound strum =
      Play(Oud, kEighth,
           ". D4+A4 . F#4 . . A4 . | . D4+A4 . F#4 . . A4 . | . D4+G4 . Bb3 . . G4 . | . D4+A4 . F#4 . . A4 . |"
           ". D4+A4 . F#4 . . A4 . | . D4+G4 . Bb3 . . G4 . | . C4+G4 . Eb4 . . G4 . | . D4+A4 . F#4 . D4 Eb4 .");
  const Sound bass = Play(Bass, kEighth,
                          "D2 - . D2 A2 - D2 . | D2 - . D2 A2 - F#2 . | G2 - . G2 D2 - G2 . | D2 - . D2 A2 - D2 . |"
                          "D2 - . D2 A2 - F#2 . | G2 - . G2 D2 - G2 . | C2 - . C2 G2 - Eb2 . | D2 - . D2 A2 - D2 .");
  const Sound chords = Play(Strings, kBar, "D3+F#3+A3 - D3+G3+Bb3 D3+F#3+A3 - D3+G3+Bb3 C3+Eb3+G3 D3+F#3+A3");
  // Sixteenths: 64 letters make four bars, which is why the pattern is repeated four times.
  const Sound drums = Drums(kEighth / 2, "D.T.kkT.D.kkT.kkD.T.kkT.D.kkT.k.D.T.kkT.D.kkT.kkD.T.kkT.D.TkTkTT");

  // Flute and strum wait until bar nine, so the first half belongs to the oud. Bass, drums, shaker
  // and claps follow Hall and stay dry.
  return Sound()
      .Add(0, oud, 0.8)
      .Add(8 * kBar, flute, 0.33)
      .Add(8 * kBar, strum, 0.3)
      .Add(0, Repeat(2, 8 * kBar, chords), 0.17)
      .Hall(0.3, 1.3)
      .Add(0, Repeat(2, 8 * kBar, bass), 0.4)
      .Add(0, Repeat(4, 4 * kBar, drums), 0.6)
      .Add(0, Repeat(16, kBar, Drums(kEighth, "ssssssss")), 0.5)
      .Add(8 * kBar, Repeat(8, kBar, Drums(kEighth, "..C...C.")), 0.25)
      .Loop(16 * kBar);
}

/// A pulse in D minor that keeps out of the way of someone thinking.
Sound Match() {
  // An eighth is 0.25 s and a bar 2 s, so the loop lasts 32 s. The crowd below relies on both
  // figures.
  constexpr double kEighth = 30.0 / 120;
  constexpr double kBar = 8 * kEighth;
  const Sound figure =
      Play(Marimba, kEighth,
           "D4 . A4 D4 . F4 . A4 | D4 . A4 D4 . F4 E4 . | D4 . Bb4 D4 . F4 . Bb4 | D4 . Bb4 D4 . F4 G4 . |"
           "D4 . Bb4 D4 . G4 . Bb4 | D4 . Bb4 D4 . G4 F4 . | E4 . A4 E4 . C#4 . A4 | E4 . A4 E4 . G4 F4 E4");
  const Sound bass =
      Play(Bass, kEighth,
           "D2 . D2 D2 . D2 . D2 | D2 . D2 D2 . D2 C2 . | Bb1 . Bb1 Bb1 . Bb1 . Bb1 | Bb1 . Bb1 Bb1 . Bb1 A1 . |"
           "G1 . G2 G1 . G2 . G1 | G1 . G2 G1 . G2 G1 . | A1 . A2 A1 . A2 . A1 | A1 . A2 A1 . A1 C#2 .");
  const Sound chords = Play(Strings, 2 * kBar, "D3+F3+A3 D3+F3+Bb3 D3+G3+Bb3 C#3+E3+A3");
  const Sound call =
      Play(Oud, 2 * kEighth,
           "A4 - - D5 | F5 E5 D5 - | F5 - - D5 | Bb4 - - . | G4 - - Bb4 | D5 E5 F5 - | E5 - - C#5 | A4 - - .");
  // 32 sixteenths, or two bars, played eight times.
  const Sound drums = Drums(kEighth / 2, "B.s.k.s.B.s.T.s.B.s.k.sBB.s.T.kk");

  return Sound()
      .Add(0, Repeat(2, 8 * kBar, figure), 0.35)
      .Add(0, Repeat(2, 8 * kBar, chords), 0.22)
      .Add(8 * kBar, call, 0.45)
      .Hall(0.35, 1.5)
      .Add(0, Repeat(2, 8 * kBar, bass), 0.45)
      .Add(0, Repeat(8, 2 * kBar, drums), 0.6)
      .Loop(16 * kBar);
}

/// The stands: overlapping waves of voices, with a far-off chant and clapping in the match music's time.
Sound Crowd() {
  // The same 32 s as the 16 bars of match music, so the two loops stay in step when started
  // together. The 0.25 s steps below are its eighths.
  constexpr double kLength = 32;
  constexpr double kWave = 2;
  Sound crowd;
  for (double at = 0; at < kLength; at += kWave) {
    const double from = Chance(430, 620);
    // A wave lasts 6 s and a new one starts every 2, so three overlap. The last starts at 30 s and
    // ends at 36; Loop lays its final 4 s over the start, where fewer waves have begun.
    crowd.Add(at, Roar({from, from * Chance(0.85, 1.25)}, 3 * kWave).Swell(), Chance(0.6, 1));
  }
  const Sound claps = Drums(0.25, "C.C.CCC.CCCC.CC.");
  // Chants start at 0 and 16 s and claps answer at 8 and 24, with a bass drum joining the second
  // time.
  return crowd.Add(0, Play(Choir, 0.25, "D3 - - - F3 - A3 - A3 - - - F3 - D3 - F3 - - - D3 - - -"), 0.9)
      .Add(8, claps, 0.3)
      .Add(16, Play(Choir, 0.25, "A3 - F3 - A3 - F3 - D3 - - - - - . . F3 - D3 - F3 - - -"), 0.9)
      .Add(24, claps, 0.3)
      .Add(24, Drums(0.25, "B.B.B.B.B.B..BB."), 0.25)
      .Hall(0.6, 1.8)
      .Loop(kLength);
}

}  // namespace

std::vector<Recipe> Music() {
  return {{"HomeMusic", 0.7, Home()}, {"MatchMusic", 0.5, Match()}, {"MatchCrowd", 0.35, Crowd()}};
}

}  // namespace marma::synth
