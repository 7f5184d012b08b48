/*
 * Checks the state a sound source reports: its gain through the mixer tree, its main clip and
 * layered one-shots, and the effect of enabling, looping and pitch. Nothing is listened to; the
 * tests step the loop to let playing time pass and then ask which clips still sound. The expected
 * end times follow from generated tones of known length, 2 s for the tune and 0.5 s for the beep.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/TestAudio.h"

namespace {

using kelmo::test::ToneClip;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The clock is static and outlives the fixture's loop, so what one test did to it would
  // otherwise reach the next.
  void SetUp() override { engine::Time::Reset(); }
  // Real time passes as the game's loop steps.
  void Wait(double seconds) {
    // The small slack keeps rounding in the repeated sum from adding a step: Wait(0.4) makes 8
    // steps of 0.05.
    for (double t = 0; t < seconds - 1e-9; t += 0.05)
      loop.Step(0.05);
  }
  engine::Loop loop;
  std::shared_ptr<const engine::AudioClip> tune = ToneClip("tune", 2.0);
  std::shared_ptr<const engine::AudioClip> beep = ToneClip("beep", 0.5);
};

// Keeps the order of SoundingClips, which the tests rely on: the main clip first, then the
// one-shots from oldest to newest.
std::vector<std::string> Names(const engine::AudioSource& source) {
  std::vector<std::string> names;
  for (const auto& clip : source.SoundingClips())
    names.push_back(clip->Name());
  return names;
}

TEST(AudioMixer, LevelsInDecibelsMultiplyDownTheTree) {
  EXPECT_FLOAT_EQ(engine::AudioMixer::DbToGain(0), 1);
  // The gain is 10^(dB/20), so -6.0206 dB halves the signal.
  EXPECT_NEAR(engine::AudioMixer::DbToGain(-6.0206f), 0.5f, 1e-4);
  EXPECT_EQ(engine::AudioMixer::DbToGain(-80), 0) << "-80 dB is silence, not a whisper";
  EXPECT_EQ(engine::AudioMixer::DbToGain(-std::numeric_limits<float>::infinity()), 0);
  // A NaN must end as silence, or it would spread through each product down the tree.
  EXPECT_EQ(engine::AudioMixer::DbToGain(std::numeric_limits<float>::quiet_NaN()), 0);

  engine::AudioMixer mixer;
  auto* master = mixer.AddGroup("Master", "MasterVolume");
  auto* sfx = mixer.AddGroup("Sfx", "SfxVolume", master);
  engine::AudioSource source;
  source.SetVolume(0.8f);
  source.SetOutput(sfx);
  EXPECT_FLOAT_EQ(source.EffectiveGain(), 0.8f);
  EXPECT_TRUE(mixer.SetFloat("SfxVolume", -6.0206f));
  EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6.0206f));
  // The source's 0.8 times one half for its group and one half for the master.
  EXPECT_NEAR(source.EffectiveGain(), 0.2f, 1e-4);
  EXPECT_FALSE(mixer.SetFloat("Nothing", 0));
  EXPECT_EQ(mixer.GetFloat("SfxVolume"), -6.0206f);
  EXPECT_EQ(mixer.GetFloat("Nothing"), std::nullopt);
  mixer.SetFloat("MasterVolume", -80);
  EXPECT_EQ(source.EffectiveGain(), 0) << "muting the master silences everything under it";
}

TEST(AudioMixer, ASourceOutlivingItsMixerSoundsDirect) {
  engine::AudioSource source;
  {
    engine::AudioMixer mixer;
    source.SetOutput(mixer.AddGroup("Sfx", "SfxVolume"));
    // Muted on purpose: a gain of 1 afterwards can then come only from the group being gone, not
    // from its old level.
    mixer.SetFloat("SfxVolume", -80);
  }
  EXPECT_EQ(source.Output(), nullptr);
  EXPECT_FLOAT_EQ(source.EffectiveGain(), 1);
}

TEST_F(AudioSourceTest, EnablingPlaysTheClipFromTheStartAndDisablingSilencesEverything) {
  engine::AudioSource source;
  source.SetClip(tune);
  source.SetLoop(true);
  source.SetPlayOnEnable(true);
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot(beep);
  EXPECT_TRUE(Names(source).empty()) << "a disabled source plays nothing";

  source.SetEnabled(true);
  EXPECT_TRUE(source.IsPlaying());
  source.PlayOneShot(beep);
  EXPECT_EQ(Names(source), (std::vector<std::string>{"tune", "beep"}));
  Wait(3);
  EXPECT_EQ(Names(source), (std::vector<std::string>{"tune"})) << "the loop goes on, the one-shot has ended";
  EXPECT_NEAR(source.PlaybackSeconds(), 1.0, 1e-6) << "three seconds into a two-second loop";

  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  source.SetPlayOnEnable(false);
  source.SetEnabled(true);
  EXPECT_FALSE(source.IsPlaying()) << "without play-on-enable, enabling starts nothing";
}

TEST_F(AudioSourceTest, OneShotsLayerAndTheOldestGivesWayWhenAllVoicesAreBusy) {
  engine::AudioSource source;
  std::vector<std::shared_ptr<const engine::AudioClip>> shots;
  // Two shots more than there are voices, so shot0 and shot1 have to give way. The 0.01 s steps
  // are short against the 1 s tones, so a missing shot was displaced and did not simply run out.
  for (int i = 0; i < engine::AudioSource::kMaxLayeredVoices + 2; ++i) {
    shots.push_back(ToneClip("shot" + std::to_string(i), 1.0));
    source.PlayOneShot(shots.back());
    loop.Step(0.01);
  }
  const std::vector<std::string> names = Names(source);
  ASSERT_EQ(names.size(), static_cast<size_t>(engine::AudioSource::kMaxLayeredVoices));
  EXPECT_EQ(names.front(), "shot2");
  EXPECT_EQ(names.back(), "shot" + std::to_string(engine::AudioSource::kMaxLayeredVoices + 1));

  source.Stop();
  EXPECT_EQ(source.SoundingOneShots(), 0) << "stopping a source stops its one-shots too";
}

TEST_F(AudioSourceTest, ClipsEndOnTheLoopClockAndPitchChangesTheirLength) {
  engine::AudioSource source;
  source.SetClip(beep);
  source.Play();
  // The 0.5 s beep is checked on both sides of its end, at 0.4 s and at 0.6 s, each two loop steps
  // away from it.
  Wait(0.4);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(source.IsPlaying());

  source.SetPitch(2);
  source.Play();
  Wait(0.3);
  EXPECT_FALSE(source.IsPlaying()) << "twice the pitch, half the length";

  engine::Time::timeScale = 0;  // game time stands still; sound does not
  source.SetPitch(1);
  source.Play();
  Wait(0.6);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheMainClipButNotTheOneShots) {
  engine::AudioSource source;
  source.SetClip(tune);
  source.Play();
  source.PlayOneShot(beep);
  source.SetClip(beep);
  EXPECT_FALSE(source.IsPlaying());
  // This beep is the one-shot; the new main clip has the same name but does not start by being
  // set.
  EXPECT_EQ(Names(source), (std::vector<std::string>{"beep"}));
  source.SetClip(nullptr);
  source.Play();
  EXPECT_FALSE(source.IsPlaying()) << "no clip, nothing to play";
}

}  // namespace
