/*
 * Builds the short sounds of the game as recipes, grouped by where they are heard. A sound is a
 * chain: Add mixes a part in at an offset in seconds with a gain, and a later step such as Hall or
 * Tremolo acts on everything mixed so far. Order in a chain therefore matters. Offsets are written
 * out as plain numbers, so changing a step or a length means moving the parts timed to it. The
 * peak is only stored with the recipe here, not applied.
 */
#include "tools/synth/Instruments.h"
#include "tools/synth/Recipes.h"

// Everything with a pitch is in D, like the music it is heard over: major for good news, minor for bad.
namespace marma::synth {
namespace {

// The 4 ms attack is short enough to pop, but still starts from silence, so there is no click.
Sound Bubble(const Curve& pitch, double seconds) {
  return Sine(pitch, seconds).Strike(0.004);
}

Sound Sparkle(int count, double seconds) {
  return Scatter(count, seconds, [] {
    // These five notes form a D major pentatonic scale, so chance overlaps do not clash.
    const std::vector notes{"D6", "E6", "F#6", "A6", "B6", "D7"};
    // The cast cuts 0 to 5.99 down to an index from 0 to 5. Chance can return its upper end, so a
    // plain 6 could read past the list.
    return Bubble(Pitch(notes[static_cast<std::size_t>(Chance(0, 5.99))]), 0.2);
  });
}

// Density is count over seconds: the 45 ticks in 0.9 s of CardBurn come at 50 a second.
Sound Crackle(int count, double seconds) {
  return Scatter(count, seconds, [] { return Tick(Chance(1200, 4500), 0.015); });
}

Sound Applause(double seconds) {
  // The count follows the length to keep the density at 70 claps a second: 1.8 s gives 126.
  // Scatter makes later ones quieter, so the clapping dies away.
  return Scatter(static_cast<int>(70 * seconds), seconds, [] { return Tick(Chance(900, 2200), 0.05); });
}

Sound Rumble(double seconds) {
  // The filter closes from 900 to 70 Hz and takes away much of the level, so the noise is brought
  // back to a peak of 1 before Strike shapes it.
  return Noise(seconds).LowPass({900, 70}).Normalize(1).Strike(0.005);
}

// Rising pitches open or confirm and falling ones leave: ExitClick drops from 740 to 620 Hz, then
// from 500 to 370. Its second bubble starts at 0.06 s, before the first ends at 0.07, so the two
// run together.
std::vector<Recipe> Menus() {
  return {
      {"DefaultClick", 0.45, Bubble({520, 880}, 0.08).Add(0, Tick(2400, 0.02), 0.2)},
      {"EmptyClick", 0.35, Thump(190, 0.09).Add(0, Tick(600), 0.3)},
      {"ExitClick", 0.45, Bubble({740, 620}, 0.07).Add(0.06, Bubble({500, 370}, 0.11))},
      {"PlayClick", 0.7, Thump(110, 0.18).Add(0.02, Play(Marimba, 0.055, "D5 A5 D6"), 0.7).Hall(0.2, 0.5)},
      {"SoonMusic", 0.5, Play(Marimba, 0.11, "A4 F#4 . B4").Hall(0.15, 0.5)},
      {"JellyFire", 0.5, Sine({180, 620}, 0.35).Tremolo(22, 0.8).Strike(0.02).Add(0, Whoosh({500, 1800}, 0.3), 0.3)},
      {"EmotesShow", 0.4,
       Bubble({400, 700}, 0.06).Add(0.05, Bubble({550, 950}, 0.06)).Add(0.1, Bubble({700, 1250}, 0.08))},
      {"EmotePlay", 0.5, Bubble({280, 1300}, 0.16).Add(0.09, Bell(Pitch("F#6"), 0), 0.2)},
  };
}

// Impacts are timed to the top of a whoosh, which lies at its length times its peak. In CardPlayed
// that is 0.12 * 0.8 = 0.096 s, and the thump falls at 0.1. In FlipCoin the last tick is added
// after Tremolo so that it does not flutter with the ringing.
std::vector<Recipe> Cards() {
  return {
      {"CardDrag", 0.25, Whoosh({900, 1500}, 0.14)},
      {"CardDraw", 0.4, Whoosh({1400, 4200}, 0.2, 0.7).Add(0.17, Tick(2600), 0.7)},
      {"CardIn", 0.4, Whoosh({2800, 1000}, 0.16, 0.6).Add(0.13, Thump(220, 0.07), 0.6)},
      {"CardSwitch", 0.4, Tick(1900).Add(0.01, Whoosh({2000, 3200}, 0.08), 0.4).Add(0.08, Tick(2800))},
      {"CardSelection", 0.5, Play(Marimba, 0.06, "A5 D6").Add(0, Tick(2200), 0.3)},
      {"CardsRelease", 0.55, Thump(150, 0.13).Add(0, Tick(1300, 0.07), 0.7)},
      {"CardPlayed", 0.7, Whoosh({2400, 700}, 0.12, 0.8).Add(0.1, Thump(90, 0.3), 1.6).Add(0.1, Tick(1000, 0.09))},
      {"CardReveal", 0.55, Whoosh({800, 3600}, 0.18, 0.8).Add(0.14, Play(Bell, 0.04, "D5+A5 F#6"), 0.5).Hall(0.25)},
      {"CardTrashed", 0.5,
       Whoosh({2600, 450}, 0.32, 0.25).Add(0, Crackle(14, 0.2), 0.7).Add(0.25, Thump(100, 0.14), 0.7)},
      {"CardBurn", 0.55, Whoosh({300, 1300}, 0.9, 0.2).Add(0.05, Crackle(45, 0.9), 0.8).Add(0, Rumble(0.7), 0.5)},
      {"CardDissolve", 0.45, Whoosh({1500, 6000}, 0.7, 0.3).Add(0.05, Sparkle(16, 0.65), 0.6).Hall(0.3)},
      {"DeckBonus", 0.5, Play(Oud, 0.09, "A4 A4 D4").Add(0.18, Thump(147, 0.15), 0.6)},
      {"ChoicesReveal", 0.5, Play(Oud, 0.05, "D4 F#4 A4 D5 F#5").Add(0, Whoosh({700, 2800}, 0.3), 0.5).Hall(0.25)},
      {"ChoiceSelect", 0.5, Play(Bell, 0.07, "F#5 B5").Add(0, Tick(1800), 0.4)},
      {"FlipCoin", 0.45, Bell(Pitch("A6"), 0.8).Add(0, Bell(2490, 0.5), 0.5).Tremolo(15, 0.75).Add(0, Tick(4200), 0.8)},
  };
}

// RightAnswer climbs a D major chord and holds its top from 0.225 s. WrongAnswer sinks by a
// semitone from one tritone, B2 to F3, to the next. TimerTickTock holds both halves of the clock,
// 0.5 s apart.
std::vector<Recipe> Questions() {
  return {
      {"QuestionReveal", 0.6, Whoosh({400, 2400}, 0.3, 0.85).Add(0.24, Play(Bell, 0.1, "D5+A4 E5+A5"), 0.6).Hall(0.3)},
      {"QuestionChoices", 0.45, Play(Marimba, 0.09, "D5 E5 A5")},
      {"QuestionEnd", 0.4, Whoosh({2200, 350}, 0.35, 0.3).Add(0.05, Play(Marimba, 0.1, "A4 D4"), 0.5)},
      {"ClickAnswer", 0.5, Marimba(Pitch("B4"), 0).Add(0, Tick(1600), 0.6)},
      {"RightAnswer", 0.7, Play(Bell, 0.075, "D5 F#5 A5 D6+A5 -").Add(0.25, Sparkle(5, 0.3), 0.25).Hall(0.25)},
      {"WrongAnswer", 0.55, Play(Brass, 0.13, "F3+B2 . E3+Bb2 - -").Add(0, Thump(80, 0.2), 0.4)},
      {"TimerTickTock", 0.35, Bubble(1175, 0.05).Add(0, Tick(2400), 0.5).Add(0.5, Bubble(880, 0.06), 0.7)},
      {"VAR", 0.5, Play(Flute, 0.12, "A5 . A5 . D6 - -").Add(0, Sine({200, 400}, 0.8).Tremolo(12, 0.9).Swell(), 0.3)},
  };
}

// In MatchStart the roar begins at 0.3 s and swells for 30% of its 1.8 s, reaching its top at
// 0.84, just after the second whistle ends at 0.82. Part1 of the scoreboard collision peaks at 90%
// of its length, and Part2 opens on the blow.
std::vector<Recipe> Match() {
  return {
      {"FindingPlayer", 0.3, Bubble(Pitch("E5"), 0.09).Add(0, Tick(1300, 0.02), 0.3)},
      {"FoundPlayer", 0.65, Play(Brass, 0.09, "A4 D5 F#5+A4 - -").Add(0.18, Bell(Pitch("A5"), 0.3), 0.4).Hall(0.3)},
      {"ShakeMusic", 0.85, Thump(55, 0.7).Add(0, Rumble(1).Tremolo(17, 0.5), 0.9).Add(0, Cymbal(0.7), 0.3).Hall(0.2)},
      {"WhistleMusic", 0.4, Whistle(0.55).Hall(0.25)},
      {"MatchStart", 0.55,
       Whistle(0.14).Add(0.22, Whistle(0.6)).Add(0.3, Roar({520, 700}, 1.8).Swell(0.3), 1.6).Hall(0.25)},
      {"Announcement", 0.55, Whoosh({500, 3000}, 0.3, 0.8).Add(0.2, Play(Brass, 0.1, "D4+A4 D5+A4 -"), 0.9).Hall(0.3)},
      {"AnnouncementEnd", 0.35, Whoosh({3200, 500}, 0.4, 0.25)},
      {"BallPass", 0.6, Thump(125, 0.12).Add(0, Tick(850, 0.05), 0.6).Add(0.02, Whoosh({1700, 700}, 0.35, 0.2), 0.3)},
      {"ScoreboardCollision_Part1", 0.45,
       Whoosh({250, 2200}, 0.45, 0.9).Add(0, Sine({147, 440}, 0.45).Swell(0.9), 0.3)},
      {"ScoreboardCollision_Part2", 0.75,
       Thump(73, 0.4).Add(0, Tick(1500, 0.12), 0.7).Add(0, Play(Bell, 0.1, "D4+A4"), 0.35).Hall(0.25)},
  };
}

// Layers meet on a shared beat, so their steps and offsets go together. In Remontada the eight
// climbing notes take 8 * 0.11 = 0.88 s; the last drum, 16 * 0.055, and the cymbal land there with
// the chord. In Plus90 the drums reach 8 * 0.14 = 1.12 s as the brass enters. In MatchWin the
// final chord, drum and sparkle all start at 1.3 s.
std::vector<Recipe> Celebrations() {
  return {
      {"RedCelebrationMusic", 0.85,
       Play(Brass, 0.12, "D4+A4 . D4+A4 F#4+D5 - A4+D5+F#5 - - - -")
           .Add(0, Drums(0.12, "D.TD.B"), 0.8)
           .Add(0, Roar({600, 850}, 2.6).Swell(0.15), 1.4)
           .Add(0.5, Applause(1.8), 0.3)
           .Hall(0.3)},
      {"BlueCelebrationMusic", 0.6,
       Play(Brass, 0.16, "A3+F4 G3+E4 F3+D4 - - -").Add(0, Roar({720, 380}, 1.9).Swell(0.2), 1.2).Hall(0.3)},
      {"Remontada", 0.85,
       Play(Brass, 0.11, "D4 Eb4 F#4 G4 A4 Bb4 C5 C#5 D5+A4+F#4 - - - - - - -")
           .Add(0, Drums(0.055, "D.k.T.k.TkTkTTTTB"), 0.8)
           .Add(0.88, Cymbal(1.4), 0.5)
           .Add(0.4, Roar({500, 900}, 2.4).Swell(0.35))
           .Hall(0.35)},
      {"Boom", 0.9, Rumble(1.8).Add(0, Thump(44, 1.3), 1.1).Add(0.1, Crackle(30, 1), 0.2).Hall(0.3, 1.3)},
      {"Plus90", 0.85,
       Drums(0.14, "BB..BB..B")
           .Add(0, Play(Marimba, 0.28, "A5 E5 A5 E5"), 0.3)
           .Add(1.12, Play(Brass, 0.13, "G4+B4+D5 - A4+D5+F#5 - - - -"), 0.8)
           .Add(1, Roar({650, 900}, 2).Swell(0.2))
           .Hall(0.3)},
      {"MatchWin", 0.85,
       Play(Brass, 0.13, "A4 A4 A4 D5+F#4 - - B4+G4 - C#5+A4 - D5+F#5+A4 - - - - - - -")
           .Add(0, Play(Bass, 0.13, ". . . D2 - - G2 - A2 - D2 - - - - - - -"), 0.5)
           .Add(0, Drums(0.13, "TTTD..D.D.B"), 0.6)
           .Add(1.3, Sparkle(14, 1.1), 0.2)
           .Add(1.2, Applause(2.2), 0.25)
           .Hall(0.35)},
      {"MatchLose", 0.6,
       Play(Flute, 0.24, "A4 - G4 F4 E4 - D4 - - -")
           .Add(0, Play(Strings, 0.48, "D3+F3+A3 - C#3+E3+A3 D3+F3+A3 -"), 0.6)
           .Hall(0.4)},
      {"MatchDraw", 0.6,
       Play(Oud, 0.16, "D4 G4 A4 . G4 A4 D4+A4+E5 - -").Add(0, Play(Strings, 0.8, "G3+D4 A3+E4"), 0.4).Hall(0.35)},
  };
}

}  // namespace

std::vector<Recipe> Effects() {
  std::vector<Recipe> all;
  for (const auto group : {Menus, Cards, Questions, Match, Celebrations}) {
    // The group's vector lives until its loop ends, so the recipes can be moved out of it, which
    // spares copying their samples.
    for (Recipe& recipe : group()) all.push_back(std::move(recipe));
  }
  return all;
}

}  // namespace marma::synth
