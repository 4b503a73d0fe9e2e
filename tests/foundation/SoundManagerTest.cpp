/*
 * Checks the mixer's volumes, the change between home and match music, and the effects, all on the
 * one shared SoundManager.
 */
#include "foundation/SoundManager.h"

#include "platform/device/Preferences.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

using enum Sounds;
using Sound = RuntimeTest;

TEST_F(Sound, VolumesStartFromThePreferencesAndZeroIsSilence) {
  // Set before the first use of Instance, so that the manager starts from it.
  Preferences::SetFloat("MusicCrowdValue", 0.1f);
  SoundManager& sound = SoundManager::Instance();
  // Decibels are 20 * log10(volume): 0.1 gives -20, and the 0.5 that an unset volume starts from
  // gives -6.02.
  EXPECT_NEAR(sound.Decibels(Sound_Match_Crowd), -20, 0.01);
  EXPECT_NEAR(sound.Decibels(Sound_Effects), -6.02, 0.01);
  EXPECT_EQ(Preferences::GetFloat("MusicHomeValue"), 0.5f);

  sound.AdjustMixerVolume(Sound_Effects, 0);
  // The logarithm of 0 is minus infinity, which is the value expected here, not an error.
  EXPECT_EQ(sound.Decibels(Sound_Effects), -std::numeric_limits<float>::infinity());

  ExpectError("Unexpected Audio Source");
  sound.AdjustMixerVolume(Sound_Master, 0);
}

TEST_F(Sound, HomeAndMatchMusicTakeTurns) {
  SoundManager& sound = SoundManager::Instance();
  const auto playing = [&] {
    return std::tuple(sound.SourceOf(Sound_Home_Music).IsPlaying(), sound.SourceOf(Sound_Match_Music).IsPlaying(),
                      sound.SourceOf(Sound_Match_Crowd).IsPlaying());
  };
  sound.Play_Music(Sound_Home_Music);
  sound.Play_Music(Sound_Match_Music);
  // Match music brings the crowd with it, and home music stops both.
  EXPECT_EQ(playing(), std::tuple(false, true, true));
  sound.Play_Music(Sound_Home_Music);
  EXPECT_EQ(playing(), std::tuple(true, false, false));
}

TEST_F(Sound, EveryEffectHasAClipAndARandomPitchStays) {
  SoundManager& sound = SoundManager::Instance();
  // Played before the subscription, so it is missing from the list below; it only sets a random
  // pitch.
  sound.Play_Sound_Effect(SoundClip::FindingPlayer, true);

  std::vector<SoundClip> played;
  sound.EffectPlayed.Subscribe(sound, [&](SoundClip clip) { played.push_back(clip); });
  for (const SoundClip clip : EnumValues<SoundClip>()) sound.Play_Sound_Effect(clip);

  EXPECT_EQ(played, EnumValues<SoundClip>());
  // The later effects don't ask for a random pitch and must not put it back to 1.
  EXPECT_THAT(sound.SourceOf(Sound_Effects).Pitch(), AllOf(Ge(0.8f), Le(1.2f), Ne(1)));
}

}  // namespace
}  // namespace marma::testing
