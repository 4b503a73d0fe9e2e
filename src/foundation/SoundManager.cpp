/*
 * Plays music and effects through sources that share one mixer, with a volume for each group.
 * Volumes are kept in preferences as 0 to 1 and reach the mixer in decibels; the constructor
 * applies them once the sources exist. Effects look up their clip in the sound table first and are
 * dropped silently if it has none, while music is switched by stopping one side and starting the
 * other.
 */
#include "foundation/SoundManager.h"

#include <cmath>

#include "foundation/MasterManagerSO.h"
#include "foundation/SoundClipsSO.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Runtime.h"
#include "platform/device/Preferences.h"

namespace marma {
namespace {

using enum Sounds;

// `Sound_Master` has no entry, so it has no saved volume and `AdjustMixerVolume` refuses it.
const SerializableDictionary<Sounds, std::string> kVolumeKeys{{Sound_Home_Music, "MusicHomeValue"},
                                                              {Sound_Match_Music, "MusicMatchValue"},
                                                              {Sound_Match_Crowd, "MusicCrowdValue"},
                                                              {Sound_Effects, "MusicSfxValue"}};

std::string Parameter(Sounds source) {
  return std::string(NameOf(source));
}

}  // namespace

SoundManager::SoundManager()
    : _mixer(InstallFolder() / "sounds"),
      _effects(_mixer, Parameter(Sound_Effects)),
      _homeMusic(_mixer, Parameter(Sound_Home_Music), "HomeMusic", true),
      _matchMusic(_mixer, Parameter(Sound_Match_Music), "MatchMusic", true),
      _matchCrowd(_mixer, Parameter(Sound_Match_Crowd), "MatchCrowd", true) {
  GetSavedSettings();
}

SoundManager& SoundManager::Instance() {
  return PerRun<SoundManager>();
}

std::string SoundManager::VolumeKey(Sounds source) {
  return kVolumeKeys.at(source);
}

void SoundManager::GetSavedSettings() {
  for (const auto& [source, key] : kVolumeKeys) {
    // On the first run this stores the default, so the preference exists for whoever reads it by
    // `VolumeKey`.
    if (!Preferences::HasKey(key)) Preferences::SetFloat(key, kDefaultVolume);
    AdjustMixerVolume(source, Preferences::GetFloat(key, kDefaultVolume));
  }
}

void SoundManager::AdjustMixerVolume(Sounds source, float volume) {
  if (!kVolumeKeys.ContainsKey(source)) return Log::Error("Unexpected Audio Source");
  // Decibels are logarithmic: 1 gives 0 dB, 0.5 about -6 dB, and 0 minus infinity. The clamp keeps
  // negative numbers out of the logarithm.
  _mixer.SetFloat(Parameter(source), 20 * std::log10(std::clamp(volume, 0.0f, 1.0f)));
}

float SoundManager::Decibels(Sounds source) const {
  return _mixer.GetFloat(Parameter(source));
}

void SoundManager::Play_Sound_Effect(SoundClip soundClip, bool randomizePitch) {
  const auto clip = MasterManagerSO::soundClipsSO().TryGetAudioClip(soundClip);
  if (!clip) return;
  _effects.PlayOneShot(*clip);
  if (randomizePitch) _effects.SetPitch(Random::Shared().Range(0.8f, 1.2f));
  EffectPlayed.Raise(soundClip);
}

void SoundManager::Override_Sound_Effect(SoundClip soundClip, bool isLoop) {
  const auto clip = MasterManagerSO::soundClipsSO().TryGetAudioClip(soundClip);
  if (!clip) return;
  _effects.SetClip(*clip);
  _effects.SetLoop(isLoop);
  _effects.Play();
}

void SoundManager::Play_Music(Sounds source) {
  if (source == Sound_Match_Music) {
    _homeMusic.Stop();
    ToggleMatchSound(true);
  } else if (source == Sound_Home_Music) {
    _homeMusic.Play();
    ToggleMatchSound(false);
  }
}

void SoundManager::ToggleMatchSound(bool enable) {
  for (AudioSource* source : {&_matchCrowd, &_matchMusic}) enable ? source->Play() : source->Stop();
}

const AudioSource& SoundManager::SourceOf(Sounds source) const {
  // The order must follow the enum from `Sound_Effects` on: `Sound_Match_Crowd` is 4 - 1 = 3, the
  // last. `Sound_Master` gives -1, which becomes a huge index, and `at` throws.
  return *std::array{&_effects, &_homeMusic, &_matchMusic, &_matchCrowd}.at(ToInt(source) - ToInt(Sound_Effects));
}

}  // namespace marma
