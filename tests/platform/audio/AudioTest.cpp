/*
 * Plays tones through the mixer, lets OpenAL Soft write its output to a file instead of a device,
 * and measures that file. Recorder sets the library up through environment variables, so it must
 * be built before the mixer. Listen then waits for fresh sound and keeps the newest window, in
 * which Level finds the strength of one frequency. The last test plays nothing and examines the
 * samples of the installed sounds.
 */
#include <cstring>
#include <numbers>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

constexpr int kRate = 44100;
// A tenth of a second, 4410 samples, holds whole periods of any multiple of 10 Hz: 30 of them at
// 300 Hz. That lets a tone of this length loop without a seam, and keeps the tones apart in Level.
constexpr int kWindow = kRate / 10;
constexpr std::size_t kClipHeaderSize = 44;

const auto kSounds = InstallFolder() / "sounds";

/// The sound library reads its configuration once, so each set-up needs a process of its own.
void InOwnProcess(const std::function<void()>& body) {
  // In this style the child starts the test program afresh instead of going on from a fork, so it
  // inherits no threads or library state.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Failed expectations in the child do not reach the parent by themselves. They become a nonzero
  // exit code, which fails the test here.
  EXPECT_EXIT((body(), std::exit(Test::HasFailure())), ExitedWithCode(0), "");
}

/// Records what the mixer puts out, through the library's file driver.
class Recorder {
 public:
  Recorder() {
    WriteFileAtomically(Folder() / "alsoft.conf",
                        fmt::format("[general]\nchannels=mono\nsample-type=float32\nfrequency={0}\n[wave]\nfile={1}\n",
                                    kRate, _recording.string()));
    setenv("ALSOFT_CONF", (Folder() / "alsoft.conf").c_str(), true);
    setenv("ALSOFT_DRIVERS", "wave", true);
  }

  const std::filesystem::path& Folder() const { return _folder.Path(); }

  void WriteTone(const std::string& name, int hertz, int samples) const {
    // Borrows the first 40 bytes of a real header. The last four are the length of the samples in
    // bytes, two for each sample, and are written below.
    std::string wav = ReadFile(kSounds / "Boom.wav").substr(0, kClipHeaderSize - 4);
    // The type of the value decides how many bytes are written: four for the int length, two for a
    // sample.
    const auto append = [&wav](auto value) { wav.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(2 * samples);
    for (int i = 0; i < samples; ++i) append(static_cast<std::int16_t>(6000 * std::sin(Phase(hertz, i))));
    WriteFileAtomically(Folder() / (name + ".wav"), wav);
  }

  /// Lets the last change be heard, and then takes a tenth of a second.
  void Listen() {
    // Three windows ahead, 3 * 17640 bytes. The first two give the change time to come through,
    // and only the last is measured.
    const auto end = file_size(_recording) + 3 * sizeof _heard;
    while (file_size(_recording) < end) std::this_thread::sleep_for(5ms);
    const std::string bytes = ReadFile(_recording);
    // The samples begin after the four letters of the tag and a four-byte length.
    const std::size_t first = bytes.find("data") + 8;
    // Rounds down to whole samples counted from the first: with first at 80 and end at 1003, whole
    // is 1000.
    const std::size_t whole = first + (end - first) / sizeof(float) * sizeof(float);
    std::memcpy(_heard.data(), bytes.data() + whole - sizeof _heard, sizeof _heard);
  }

  /// Where the recording has got to, for `SteepestStepSince`.
  std::uintmax_t Now() const { return file_size(_recording); }

  /// The largest change from one sample to the next that was heard after `Now()` returned `since`.
  float SteepestStepSince(std::uintmax_t since) const {
    const std::string bytes = ReadFile(_recording);
    std::vector<float> heard((bytes.size() - since) / sizeof(float));
    std::memcpy(heard.data(), bytes.data() + since, heard.size() * sizeof(float));
    float steepest = 0;
    // Compares neighbours because a click is a jump, not loudness. A 300 Hz tone of amplitude a
    // moves by at most about 0.043 a per sample.
    for (std::size_t i = 1; i < heard.size(); ++i) steepest = std::max(steepest, std::abs(heard[i] - heard[i - 1]));
    return steepest;
  }

  // Correlates the window with a sine and a cosine, so the phase of the tone does not matter. A
  // tone of amplitude a sums to a * 2205, and the scaling turns that back into a.
  double Level(int hertz) const {
    double sine = 0, cosine = 0;
    for (int i = 0; i < kWindow; ++i) {
      sine += _heard[i] * std::sin(Phase(hertz, i));
      cosine += _heard[i] * std::cos(Phase(hertz, i));
    }
    return 2 * std::hypot(sine, cosine) / kWindow;
  }

 private:
  static double Phase(int hertz, int sample) { return 2 * std::numbers::pi * hertz * sample / kRate; }

  // Must stay above _recording, whose initial value is a path inside this folder.
  TemporaryFolder _folder;
  std::filesystem::path _recording = Folder() / "heard.wav";
  std::array<float, kWindow> _heard{};
};

TEST(AudioMixer, LoopsGroupsOneShotsAndPitchAreHeard) {
  InOwnProcess([] {
    Recorder recorder;
    recorder.WriteTone("Hum", 300, kWindow);
    // One-shots do not loop, so these last 30 s to outlive every Listen. The music loops, and a
    // tenth of a second is enough.
    recorder.WriteTone("Low", 500, 30 * kRate);
    recorder.WriteTone("High", 700, 30 * kRate);
    AudioMixer mixer(recorder.Folder());
    AudioSource music(mixer, "Music", "Hum", true);
    AudioSource effects(mixer, "Effects");

    music.Play();
    effects.PlayOneShot("Low");
    effects.PlayOneShot("High");
    recorder.Listen();
    const double full = recorder.Level(300);
    const auto expectHeard = [&](int hertz, double share) {
      EXPECT_NEAR(recorder.Level(hertz) / full, share, 0.02) << hertz << " Hz";
    };
    EXPECT_GT(full, 0.05);
    expectHeard(500, 1);
    expectHeard(700, 1);

    // -20 dB is a tenth of the amplitude, while pitch 2 moves the 500 Hz tone to 1000 Hz.
    mixer.SetFloat("Music", -20);
    effects.SetPitch(2);
    recorder.Listen();
    expectHeard(300, 0.1);
    expectHeard(500, 0);
    expectHeard(1000, 1);

    music.Stop();
    mixer.SetFloat("Effects", -std::numeric_limits<float>::infinity());
    recorder.Listen();
    expectHeard(300, 0);
    expectHeard(1000, 0);
  });
}

TEST(AudioMixer, StoppingASoundingClipFadesItRatherThanClicking) {
  InOwnProcess([] {
    Recorder recorder;
    recorder.WriteTone("Hum", 300, kWindow);
    AudioMixer mixer(recorder.Folder());
    AudioSource music(mixer, "Music", "Hum", true);

    music.Play();
    recorder.Listen();
    const float tone = recorder.SteepestStepSince(recorder.Now() - sizeof(float) * kWindow);
    // Silence would make the comparison of steps below meaningless, so the tone must be there
    // first.
    EXPECT_GT(tone, 0.001);
    // Taken before the stop, so that the whole fade lies in the stretch examined.
    const auto before = recorder.Now();
    music.Stop();
    recorder.Listen();
    EXPECT_LT(recorder.Level(300), 0.001);
    EXPECT_FALSE(music.IsPlaying());
    // A cut at the crest of the wave would jump by the full amplitude, some 23 times the steepest
    // step of the tone.
    EXPECT_LE(recorder.SteepestStepSince(before), 1.5 * tone);

    mixer.SetFloat("Music", -6);  // A stopped clip stays unheard whatever its group does.
    recorder.Listen();
    EXPECT_LT(recorder.Level(300), 0.001);
    music.Play();
    recorder.Listen();
    EXPECT_GT(recorder.Level(300), 0.05);

    // A clip that cannot be read plays nothing, and leaves nothing of the one before it to come back.
    ExpectError("Gone.wav");
    music.SetClip("Gone");
    music.Play();
    // Full volume again, so that any remainder of the old clip would be heard.
    mixer.SetFloat("Music", 0);
    recorder.Listen();
    EXPECT_LT(recorder.Level(300), 0.001);
  });
}

TEST(AudioMixer, NoSoundDeviceIsNoError) {
  InOwnProcess([] {
    setenv("ALSOFT_DRIVERS", "wave", true);  // With no file to write to, it cannot open.
    std::vector<std::string> log;
    const Log::Listener listener([&log](Log::Level, std::string_view line) { log.emplace_back(line); });
    AudioMixer mixer(kSounds);
    AudioSource music(mixer, "Music", "HomeMusic", true);
    music.Play();
    music.PlayOneShot("Boom");
    mixer.SetFloat("Music", -6);
    // The source still counts as playing without a device, and all the calls together log a single
    // line.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_THAT(log, ElementsAre(HasSubstr("No sound device")));
  });
}

TEST(Sounds, AreDistinctAndNeitherClipNorClick) {
  std::set<std::vector<std::int16_t>> seen;
  for (const auto& file : std::filesystem::directory_iterator(kSounds)) {
    SCOPED_TRACE(file.path());
    const auto samples = AudioClip::Load(file).samples;
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The peak must stay well below 32767, where 16-bit samples clip.
    EXPECT_THAT(std::max<int>(-lowest, highest), AllOf(Gt(5000), Lt(31000)));

    // Anything above 441000 samples is taken for a loop.
    const bool isLoop = samples.size() > 10 * kRate;
    if (isLoop) {
      int steepestNearby = 0;
      for (auto at = samples.end() - 200; at != samples.end(); ++at) {
        steepestNearby = std::max(steepestNearby, std::abs(at[0] - at[-1]));
      }
      // The jump from the last sample back to the first may be at most twice the steepest step in
      // the final 200 samples.
      EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * steepestNearby);
    } else {
      // A sound that is not looped must start and end near zero, since it is preceded and followed
      // by silence.
      EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
    }
    EXPECT_TRUE(seen.insert(samples).second);
  }
  EXPECT_FALSE(seen.empty());
}

}  // namespace
}  // namespace marma::testing
