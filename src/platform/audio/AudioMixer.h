#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marma {

class AudioSource;

/// The sound output and its groups. Each group has a volume parameter in decibels, 0 until it is set; minus infinity
/// is silence. Without a sound device everything works alike and nothing is heard.
class AudioMixer {
 public:
  /// The parameter of the group that all others pass through.
  static constexpr auto kMasterVolume = "Master_Volume";

  /// A clip is known by the name of its WAV file in `clipFolder`, and is read when it is first played.
  explicit AudioMixer(std::filesystem::path clipFolder);
  ~AudioMixer();

  void SetFloat(const std::string& parameter, float decibels);
  float GetFloat(const std::string& parameter) const;

 private:
  friend AudioSource;
  struct Output;

  float GainOf(const std::string& group) const;
  /// The device's copy of a clip; none when there is no device or the clip cannot be read.
  std::optional<unsigned> BufferOf(const std::string& clip);

  std::filesystem::path _clipFolder;
  std::shared_ptr<Output> _output;
  std::map<std::string, std::optional<unsigned>> _buffers;
  std::map<std::string, float> _decibels;
  std::vector<AudioSource*> _sources;
};

/// Plays into one group of a mixer, which must outlive it: a clip of its own, and any number of one-shots on top.
class AudioSource {
 public:
  AudioSource(AudioMixer& mixer, std::string group, std::string clip = {}, bool loop = false);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  /// Takes effect at the next `Play`.
  void SetClip(std::string clip) { _clip = std::move(clip); }
  void SetLoop(bool loop);
  /// Plays its own clip from the start.
  void Play();
  void Stop();
  bool IsPlaying() const;

  void PlayOneShot(const std::string& clip);

  /// 1 is as recorded, 2 an octave up. Bends what is already playing too.
  void SetPitch(float pitch);
  float Pitch() const { return _pitch; }

 private:
  friend AudioMixer;

  unsigned TakeOneShotVoice();
  void Start(unsigned voice, unsigned buffer);
  void Tune() const;

  AudioMixer& _mixer;
  std::string _group;
  std::string _clip;
  bool _loop;
  bool _started = false;
  float _pitch = 1;
  std::optional<unsigned> _ownVoice;
  std::vector<unsigned> _oneShotVoices;  // the longest unused first
};

}  // namespace marma
