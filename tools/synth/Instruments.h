#pragma once

#include <string>
#include <string_view>

#include "tools/synth/Sound.h"

namespace marma::synth {

/// The pitch of a note such as "D4", "Eb5" or "F#3".
double Pitch(std::string_view note);

/// Plays one note.
using Instrument = Sound (*)(double pitch, double seconds);

Sound Oud(double pitch, double seconds);
Sound Flute(double pitch, double seconds);
Sound Brass(double pitch, double seconds);
Sound Bell(double pitch, double seconds);
Sound Marimba(double pitch, double seconds);
Sound Bass(double pitch, double seconds);
Sound Strings(double pitch, double seconds);
/// A terrace singing "ooh".
Sound Choir(double pitch, double seconds);

/// Plays a score of words a `step` long each: a note, a chord ("D4+A4"), "-" to hold what came before or "." to rest.
/// Bar lines ("|") are only for the reader.
Sound Play(Instrument instrument, double step, const std::string& score);

/// Plays a rhythm of letters a `step` long each. On the goblet drum: D the deep stroke, T the sharp one, k the light
/// one. Besides: B bass drum, C clap, s shaker. Anything else is a rest.
Sound Drums(double step, std::string_view rhythm);

/// A soft, low impact.
Sound Thump(double pitch, double seconds);
/// A small, dry knock.
Sound Tick(double pitch, double seconds = 0.04);
Sound Whoosh(const Curve& pitch, double seconds, double peak = 0.5);
Sound Cymbal(double seconds);
/// The referee's whistle.
Sound Whistle(double seconds);
/// The wash of a great many voices, without a rise or fall of its own.
Sound Roar(const Curve& pitch, double seconds);
/// Sounds made by `make` at random moments: crackle, sparkle, applause.
Sound Scatter(int count, double seconds, const std::function<Sound()>& make);

}  // namespace marma::synth
