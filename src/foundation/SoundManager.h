#pragma once

#include "foundation/SoundClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Event.h"

namespace marma {

/// The mixer's groups; each name is also that of the group's volume parameter.
MARMA_ENUM(Sounds, Sound_Master, Sound_Effects, Sound_Home_Music, Sound_Match_Music, Sound_Match_Crowd);

/// The game's one audio player. It knows nothing of the game: `app/SoundCues.cpp` says which event plays what.
class SoundManager : public Lifetime {
 public:
  static constexpr float kDefaultVolume = 0.5f;

  /// Applies the saved volumes.
  SoundManager();
  static SoundManager& Instance();

  /// Raised for every effect that is played.
  Event<SoundClip> EffectPlayed;

  /// The preference that keeps a group's volume.
  static std::string VolumeKey(Sounds source);
  void GetSavedSettings();
  /// From 0, which is silence, to 1.
  void AdjustMixerVolume(Sounds source, float volume);
  float Decibels(Sounds source) const;

  /// Effects overlap. A random pitch stays for all later effects, until the next random one.
  void Play_Sound_Effect(SoundClip soundClip, bool randomizePitch = false);
  /// Makes the clip the effects source's own, in place of the one before.
  void Override_Sound_Effect(SoundClip soundClip, bool isLoop);

  /// Switches to the home music, or to the match music and its crowd.
  void Play_Music(Sounds source);
  void ToggleMatchSound(bool enable);

  /// Not for `Sound_Master`, which has no source.
  const AudioSource& SourceOf(Sounds source) const;

 private:
  AudioMixer _mixer;
  AudioSource _effects;
  AudioSource _homeMusic;
  AudioSource _matchMusic;
  AudioSource _matchCrowd;
};

}  // namespace marma
