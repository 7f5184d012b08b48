/*
 * Checks what Sound plays, on which source and how loudly, with audio that makes no noise. Effects
 * are static calls that go through the published Instance, while music and volumes are set on the
 * object itself. The tests act on the fixture's sound, step its loop where time matters, and then
 * read the clips sounding on the music, effects and storage-full sources or the mixer's levels in
 * decibels. Switches, volumes and the normal piece are varied separately to show which of them
 * affect one another.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "support/LogCapture.h"

namespace {

// Runs during static initialisation, so the environment is in place before any test starts.
// GoogleTest owns and deletes the object; the variable exists only to make the call happen.
const auto* const silent = ::testing::AddGlobalTestEnvironment(new kelmo::test::SilentAudio);

using shell::Sound;
using Strings = std::vector<std::string>;

class SoundTest : public kelmo::test::SoundFixture {};

// Every effect operation with the clip it plays.
const struct {
  // The effects are static functions, so plain function pointers do; the music table further down
  // needs member pointers.
  void (*play)();
  const char* clip;
} kEffects[] = {
    {Sound::PlayButtonClick, "buttonClick"},
    {Sound::PlayKelmoNew, "kelmoNew"},
    {Sound::PlayWipeStain, "wipeStain"},
    {Sound::PlayWipeStainFinish, "wipeStainFinish"},
    {Sound::PlayTadaA, "tadaA"},
    {Sound::PlayTadaF, "tadaF"},
    {Sound::PlayTadaG, "tadaG"},
    {Sound::PlaySoftTada, "softTada"},
    {Sound::PlayError, "error"},
    {Sound::PlaySnap, "snap"},
    {Sound::PlayRubberImpact, "rubberImpact"},
    {Sound::PlayErrorBuzzer, "errorBuzzer"},
    {Sound::PlayWhooshAir, "whooshAir"},
    {Sound::PlayCorrectlyFinished, "correctlyFinished"},
    {Sound::PlayCorrectlyFinishedMild, "correctlyFinishedMild"},
    {Sound::PlayJingleAchievement, "jingleAchievement"},
    {Sound::PlayLongTada, "longTada"},
    {Sound::PlayDingaling, "dingaling"},
};

TEST_F(SoundTest, EachEffectPlaysItsClipOnceOverTheRestWhileEffectsAreOn) {
  for (const auto& effect : kEffects) {
    effect.play();
    EXPECT_EQ(Names(sound->sfxAudioSource), Strings{effect.clip});
    // A second play adds a voice and does not cut off the first, so the clip is listed twice.
    effect.play();
    EXPECT_EQ(Names(sound->sfxAudioSource), (Strings{effect.clip, effect.clip})) << "effects layer";
    // Clears the source so that the next effect is judged alone.
    sound->sfxAudioSource.Stop();
  }
  EXPECT_TRUE(Names(sound->bgmAudioSource) == Strings{"normal0"}) << "effects leave the music alone";

  sound->SetSfxAudioSourceActive(false);
  for (const auto& effect : kEffects)
    effect.play();
  EXPECT_TRUE(Names(sound->sfxAudioSource).empty()) << "effects switched off";

  sound->SetSfxAudioSourceActive(true);
  // The sound itself lives on and its effects are on again; only the published pointer is gone.
  // The calls must cope with a null Instance and not reach this object by another way.
  Sound::Instance = nullptr;
  for (const auto& effect : kEffects)
    effect.play();
  Sound::PlayGatherStoredMax();
  EXPECT_TRUE(Names(sound->sfxAudioSource).empty()) << "no published sound, nothing to play";
}

TEST_F(SoundTest, TheStorageFullEffectHasItsOwnSourceAndItsOwnSwitch) {
  // The switch starts off, so the first play is lost even though ordinary effects are on.
  EXPECT_FALSE(sound->GatherStoredMaxSfxEnabled()) << "off until the player's option says so";
  Sound::PlayGatherStoredMax();
  EXPECT_TRUE(Names(sound->gatherStoredMaxSfxAudioSource).empty());

  sound->SetGatherStoredMaxSfxEnabled(true);
  // Turning the ordinary effects off at the same time shows that the two switches do not depend on
  // each other.
  sound->SetSfxAudioSourceActive(false);
  Sound::PlayGatherStoredMax();
  EXPECT_EQ(Names(sound->gatherStoredMaxSfxAudioSource), Strings{"gatherStoredMax"})
      << "plays with the other effects switched off";
  EXPECT_TRUE(Names(sound->sfxAudioSource).empty());
}

TEST_F(SoundTest, ButtonClicksWaitForTheBoardsSave) {
  bool saveLoaded = false;
  // The gate is asked at each click and refers to the local flag, so changing the flag is enough
  // to open it.
  Sound::ButtonClickGate = [&] { return saveLoaded; };
  Sound::PlayButtonClick();
  EXPECT_TRUE(Names(sound->sfxAudioSource).empty());
  saveLoaded = true;
  Sound::PlayButtonClick();
  // One entry, not two: the click made while the gate was shut was dropped, not kept for later.
  EXPECT_EQ(Names(sound->sfxAudioSource), Strings{"buttonClick"});
}

TEST_F(SoundTest, TheNormalPieceLoopsFromTheStartAndRestartsWheneverTheMusicIsSwitchedOn) {
  EXPECT_TRUE(sound->BgmAudioSourceActive());
  EXPECT_EQ(sound->CurrentNormalBgm(), sound->bgmAudioSource.Clip());
  EXPECT_EQ(MainClip(sound->bgmAudioSource), "normal0");
  // The piece lasts 3 s, so after 4 s it is 1 s into its second round.
  Wait(4);
  EXPECT_TRUE(sound->bgmAudioSource.IsPlaying()) << "it loops";
  EXPECT_NEAR(sound->bgmAudioSource.PlaybackSeconds(), 1.0, 1e-6);

  sound->SetBgmAudioSourceActive(false);
  EXPECT_FALSE(sound->bgmAudioSource.IsPlaying());
  // If switching off only paused the music, the position after switching on would be about 1 s and
  // not 0.
  Wait(1);
  sound->SetBgmAudioSourceActive(true);
  EXPECT_TRUE(sound->bgmAudioSource.IsPlaying());
  EXPECT_EQ(sound->bgmAudioSource.PlaybackSeconds(), 0) << "from the start";

  Wait(1);
  // Calling this while the piece already plays starts it over.
  sound->PlayNormalBgm();
  EXPECT_EQ(sound->bgmAudioSource.PlaybackSeconds(), 0) << "restarted";
  sound->StopCurrentBgm();
  EXPECT_FALSE(sound->bgmAudioSource.IsPlaying());
}

TEST_F(SoundTest, FeverAndWhackACatMusicPlayOnceInPlaceOfTheNormalPiece) {
  const struct {
    void (Sound::*play)();
    Sound::BgmType type;
    const char* clip;
  } kinds[] = {{&Sound::PlayFeverBgm, Sound::BgmType::Fever, "feverBgm"},
               {&Sound::PlayWhacACatBgm, Sound::BgmType::WhacACat, "whacACatBgm"}};
  // Each round begins and ends with normal piece 0, so both kinds meet the same conditions.
  for (const auto& kind : kinds) {
    (sound.get()->*kind.play)();
    EXPECT_EQ(sound->CurrentBgmType(), kind.type);
    EXPECT_EQ(Names(sound->bgmAudioSource), Strings{kind.clip});

    // A new normal piece meanwhile changes the clip and leaves the special music playing.
    sound->SetCurrentNormalBgmIdx(1);
    // The assigned clip and the sounding clip differ here: the special music plays beside the
    // source's own clip, so the normal piece can be exchanged underneath it.
    EXPECT_EQ(MainClip(sound->bgmAudioSource), "normal1");
    EXPECT_EQ(Names(sound->bgmAudioSource), Strings{kind.clip});
    // The special clips are 0.5 s tones; a looping one would still be heard after 1 s.
    Wait(1);
    EXPECT_TRUE(Names(sound->bgmAudioSource).empty()) << "played once, not looped";

    // The special music ending does not bring the normal piece back by itself; this call does, and
    // it picks up the piece chosen meanwhile.
    sound->PlayNormalBgm();
    EXPECT_EQ(sound->CurrentBgmType(), Sound::BgmType::Normal);
    EXPECT_EQ(Names(sound->bgmAudioSource), Strings{"normal1"});
    // Back to piece 0, so that choosing piece 1 is a real change in the next round too.
    sound->SetCurrentNormalBgmIdx(0);
  }

  sound->PlayFeverBgm();
  sound->StopCurrentBgm();
  EXPECT_TRUE(Names(sound->bgmAudioSource).empty()) << "stopping the music stops the fever music too";
}

TEST_F(SoundTest, WithTheMusicOffMusicOperationsChangeNothing) {
  sound->SetBgmAudioSourceActive(false);
  sound->PlayFeverBgm();
  sound->PlayWhacACatBgm();
  // The type stays Normal, so a refused call must return before it records the new kind.
  EXPECT_EQ(sound->CurrentBgmType(), Sound::BgmType::Normal);
  sound->PlayNormalBgm();
  sound->SetCurrentNormalBgmIdx(1);
  EXPECT_TRUE(Names(sound->bgmAudioSource).empty());
  EXPECT_EQ(MainClip(sound->bgmAudioSource), "normal1") << "the choice is kept for when the music comes back";
  // Switching on is enough to start the piece; no separate play call is needed.
  sound->SetBgmAudioSourceActive(true);
  EXPECT_EQ(Names(sound->bgmAudioSource), Strings{"normal1"});
}

TEST_F(SoundTest, ChoosingAPieceBeyondTheListLeavesTheMusicWithNothingToPlay) {
  // The list has pieces 0 and 1. An index on either side of it, 5 or -1, gives a null piece and
  // silence.
  sound->SetCurrentNormalBgmIdx(5);
  EXPECT_EQ(sound->CurrentNormalBgm(), nullptr);
  EXPECT_FALSE(sound->bgmAudioSource.IsPlaying());
  sound->SetCurrentNormalBgmIdx(-1);
  EXPECT_EQ(sound->CurrentNormalBgm(), nullptr);
  // The music was never switched off, so a valid choice starts playing at once.
  sound->SetCurrentNormalBgmIdx(1);
  EXPECT_EQ(Names(sound->bgmAudioSource), Strings{"normal1"});
}

TEST_F(SoundTest, MixerLevelsFollowTheStoredVolumes) {
  // An enabled level is 20 * log10(volume): 0.5 gives -6.0206 dB, 0.1 gives -20 dB and 1 gives 0
  // dB. A disabled one is -80 dB whatever the volume.
  const struct {
    bool enabled;
    float volume;
    float db;
  } cases[] = {{false, 1, -80}, {false, 0.5f, -80}, {true, 0.5f, -6.0206f}, {true, 1, 0}, {true, 0.1f, -20}};
  for (const auto& c : cases) {
    sound->SetBgmAudioVolume(c.volume);
    sound->SetSfxAudioVolume(c.volume);
    sound->EnableBgmVolume(c.enabled);
    sound->EnableSfxVolume(c.enabled);
    EXPECT_NEAR(*sound->Mixer().GetFloat(Sound::BgmVolume), c.db, 1e-3) << c.enabled << " " << c.volume;
    EXPECT_NEAR(*sound->Mixer().GetFloat(Sound::SfxVolume), c.db, 1e-3) << c.enabled << " " << c.volume;
  }
  // The logarithm of 0 is minus infinity, so this volume needs its own handling to end in a gain
  // of exactly 0.
  sound->SetBgmAudioVolume(0);
  sound->EnableBgmVolume(true);
  EXPECT_EQ(sound->bgmAudioSource.EffectiveGain(), 0) << "a stored volume of 0 is silence, not a fault";

  // A source's own volume is separate from its mixer level, and the two multiply. The last case
  // above left the effects level at -20 dB, a factor of 0.1, so 0.7 becomes 0.07.
  sound->SetBgmAudioSourceVolume(0.3f);
  sound->SetSfxAudioSourceVolume(0.7f);
  EXPECT_FLOAT_EQ(sound->BgmAudioSourceVolume(), 0.3f);
  EXPECT_FLOAT_EQ(sound->sfxAudioSource.EffectiveGain(), 0.7f * std::pow(10.0f, -1.0f));
  // This source keeps its own volume of 1, so only the effects level of 0.1 shows.
  EXPECT_FLOAT_EQ(sound->gatherStoredMaxSfxAudioSource.EffectiveGain(), std::pow(10.0f, -1.0f))
      << "the storage-full effect sounds through the effects level too";
}

TEST_F(SoundTest, TheBackgroundStateStopsTimeAndMutesTheWholeMix) {
  sound->StopTimeAndMuteAudioMixer();
  EXPECT_EQ(engine::Time::timeScale, 0);
  EXPECT_EQ(*sound->Mixer().GetFloat(Sound::MasterVolume), -80);
  // The source volumes are untouched; the master level alone brings both gains to 0, which is why
  // resuming restores them in full.
  EXPECT_EQ(sound->bgmAudioSource.EffectiveGain(), 0);
  EXPECT_EQ(sound->sfxAudioSource.EffectiveGain(), 0);
  sound->ResumeToNormalTimeAndResumeAudioMixer();
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(*sound->Mixer().GetFloat(Sound::MasterVolume), 0);
  EXPECT_EQ(sound->sfxAudioSource.EffectiveGain(), 1);

  kelmo::test::ExpectLog("Time.timeScale expected to be 1 at this moment!");
  // Any scale but 1 is logged as a problem, yet the call still stops time and mutes. The next test
  // starts clean because SetUp resets Time.
  engine::Time::timeScale = 0.5;
  sound->StopTimeAndMuteAudioMixer();
  EXPECT_EQ(kelmo::test::LoggedProblems(), QStringList{"Time.timeScale expected to be 1 at this moment!"});
  EXPECT_EQ(engine::Time::timeScale, 0) << "it stops time all the same";
  EXPECT_EQ(*sound->Mixer().GetFloat(Sound::MasterVolume), -80);
}

TEST_F(SoundTest, AClipThatFailsToLoadIsNamedAndTheRestStillPlay) {
  kelmo::test::ExpectLog("the clip 'tadaA' could not be loaded");
  // A second sound beside the fixture's, changed before its first use, so the wrong name is met
  // when the clips load.
  auto broken = MakeSound();
  broken->tadaA = "nowhere.wav";
  broken->tadaF.clear();  // an empty field is simply silent
  Sound::Instance = broken.get();
  Sound::PlayTadaA();
  Sound::PlayTadaF();
  Sound::PlaySnap();
  EXPECT_EQ(Names(broken->sfxAudioSource), Strings{"snap"});
  // A single problem: the missing file is reported, the empty field is not.
  ASSERT_EQ(kelmo::test::LoggedProblems().size(), 1);
  // The bare file name is resolved against audioFolder, and the message gives the full path.
  EXPECT_TRUE(kelmo::test::LoggedProblems()[0].contains(folder.filePath("nowhere.wav") + ": cannot be opened"));
}

TEST_F(SoundTest, ADestroyedSoundIsNoLongerPublished) {
  // Destroying the sound has to clear Instance by itself. A stale pointer would make the click
  // below touch freed memory.
  sound.reset();
  EXPECT_FALSE(Sound::Instance);
  Sound::PlayButtonClick();
}

}  // namespace
