/*
 * Plays clips through OpenAL. A source asks its mixer for the clip's buffer, which is loaded once
 * and kept by name, and `Start` puts it on a voice. `Tune` is the one place that sets gain, pitch
 * and looping, so every change of volume, pitch or state ends there. Sources enter themselves in
 * the mixer's list, through which `SetFloat` reaches those already playing.
 */
#include "platform/audio/AudioMixer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace marma {
namespace {

// Counted for each source, not for the whole mixer.
constexpr std::size_t kMaxOneShots = 24;

ALuint NewVoice() {
  ALuint voice = 0;
  alGenSources(1, &voice);
  return voice;
}

bool IsSounding(ALuint voice) {
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

/// The open sound device. A process has one current context, so its mixers share it.
struct AudioMixer::Output {
  // Members are destroyed in reverse order, so the context goes before the device it was made on.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcOpenDevice(nullptr), alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{
      device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext};

  // Runs before the members are destroyed, so the context is no longer current when it goes.
  ~Output() { alcMakeContextCurrent(nullptr); }

  static std::shared_ptr<Output> Open() {
    // Weak, so the device closes with the last mixer. A failed opening is not remembered, and the
    // next mixer tries again.
    static std::weak_ptr<Output> shared;
    if (auto open = shared.lock()) return open;
    auto output = std::make_shared<Output>();
    if (!output->context || !alcMakeContextCurrent(output->context.get())) return nullptr;
    shared = output;
    return output;
  }
};

AudioMixer::AudioMixer(std::filesystem::path clipFolder) : _clipFolder(std::move(clipFolder)), _output(Output::Open()) {
  if (!_output) Log::Info("[AudioMixer] No sound device; playing silently.");
}

AudioMixer::~AudioMixer() {
  // The members outlive this body, so `_output` still holds the context that these calls need.
  for (const auto& [clip, buffer] : _buffers) {
    if (buffer) alDeleteBuffers(1, &*buffer);
  }
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  _decibels[parameter] = decibels;
  for (const AudioSource* source : _sources) source->Tune();
}

float AudioMixer::GetFloat(const std::string& parameter) const {
  const auto found = _decibels.find(parameter);
  return found == _decibels.end() ? 0 : found->second;
}

float AudioMixer::GainOf(const std::string& group) const {
  // Adding decibels multiplies gains: -6 for the master and -14 for the group make -20, a gain of
  // 0.1. Minus infinity gives 0.
  return std::pow(10.0f, (GetFloat(kMasterVolume) + GetFloat(group)) / 20);
}

std::optional<unsigned> AudioMixer::BufferOf(const std::string& clip) {
  // The empty entry goes in before loading, so a clip that fails is logged once and not read
  // again.
  const auto [entry, isNew] = _buffers.try_emplace(clip);
  auto& buffer = entry->second;
  if (!isNew || !_output) return buffer;
  try {
    const auto [sampleRate, samples] = AudioClip::Load(_clipFolder / (clip + ".wav"));
    alGenBuffers(1, &buffer.emplace());
    alBufferData(*buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(2 * samples.size()), sampleRate);
  } catch (const std::exception& error) {
    Log::Error("[AudioMixer] {0}", error.what());
  }
  return buffer;
}

AudioSource::AudioSource(AudioMixer& mixer, std::string group, std::string clip, bool loop)
    : _mixer(mixer), _group(std::move(group)), _clip(std::move(clip)), _loop(loop) {
  _mixer._sources.push_back(this);
}

AudioSource::~AudioSource() {
  std::erase(_mixer._sources, this);
  if (_ownVoice) alDeleteSources(1, &*_ownVoice);
  for (const ALuint voice : _oneShotVoices) alDeleteSources(1, &voice);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  Tune();
}

void AudioSource::Play() {
  Stop();
  _started = true;
  const auto buffer = _mixer.BufferOf(_clip);
  if (!buffer) {
    // The clip that was playing runs on unheard; started again, it would be heard at the next change of volume.
    if (_ownVoice) alSourceStop(*_ownVoice);
    return;
  }
  if (!_ownVoice) _ownVoice = NewVoice();
  Start(*_ownVoice, *buffer);
}

// Cut off mid-wave, a clip clicks. At no gain the library fades it out over its next mix, and it runs out unheard.
void AudioSource::Stop() {
  _started = false;
  Tune();
}

bool AudioSource::IsPlaying() const {
  // A loop counts as playing from `Play` to `Stop` even without a voice, so it answers alike with
  // no sound device. `_started` is needed because a stopped voice may still be running out at no
  // gain.
  return _started && (_loop || (_ownVoice && IsSounding(*_ownVoice)));
}

void AudioSource::PlayOneShot(const std::string& clip) {
  if (const auto buffer = _mixer.BufferOf(clip)) Start(TakeOneShotVoice(), *buffer);
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  Tune();
}

// A voice that has finished, else a new one, else the one that has been sounding longest.
unsigned AudioSource::TakeOneShotVoice() {
  auto voice = std::ranges::find_if_not(_oneShotVoices, IsSounding);
  if (voice == _oneShotVoices.end()) {
    if (_oneShotVoices.size() < kMaxOneShots) return _oneShotVoices.emplace_back(NewVoice());
    voice = _oneShotVoices.begin();
  }
  // Moves the chosen voice to the back and keeps the order of the rest: taking b from a, b, c
  // leaves a, c, b. The front is thus the voice that was started longest ago.
  std::rotate(voice, voice + 1, _oneShotVoices.end());
  return _oneShotVoices.back();
}

void AudioSource::Start(unsigned voice, unsigned buffer) {
  // OpenAL refuses a new buffer on a playing voice, so it is stopped first. Tuning before the
  // start keeps the clip from sounding at the voice's previous gain or pitch.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  Tune();
  alSourcePlay(voice);
}

void AudioSource::Tune() const {
  const auto tune = [this, gain = _mixer.GainOf(_group)](ALuint voice) {
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, _pitch);
  };
  std::ranges::for_each(_oneShotVoices, tune);
  if (_ownVoice) {
    tune(*_ownVoice);
    // Must follow `tune`, which has just set the group's gain. One-shots are not touched by `Stop`
    // and keep theirs.
    if (!_started) alSourcef(*_ownVoice, AL_GAIN, 0);
    alSourcei(*_ownVoice, AL_LOOPING, _loop && _started);
  }
}

}  // namespace marma
