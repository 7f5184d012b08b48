/*
 * Gives sound tests a working Sound fed from generated WAVE files in a temporary folder. SetUp
 * resets the shared static state, writes the files, then builds, publishes and wakes the sound, in
 * that order, because the clips are looked for in the folder. Tests move time with Wait and
 * compare clip names: Names tells what is sounding, MainClip what is assigned to the source.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/TestAudio.h"
#include "shell/sound/Sound.h"

namespace kelmo::test {

// A scene's sound with a short tone for every clip, each file named after its field, and two normal
// pieces "normal0" and "normal1".
class SoundFixture : public ::testing::Test {
 protected:
  // Each name serves as file name, as property name of Sound and as the clip name the tests
  // expect, so it must match the property exactly. QObject::setProperty would take a misspelt name
  // as a new dynamic property and leave the real field empty.
  static constexpr const char* kClipFields[] = {"buttonClick",
                                                "kelmoNew",
                                                "wipeStain",
                                                "wipeStainFinish",
                                                "tadaA",
                                                "tadaF",
                                                "tadaG",
                                                "softTada",
                                                "error",
                                                "snap",
                                                "rubberImpact",
                                                "correctlyFinished",
                                                "correctlyFinishedMild",
                                                "whacACatBgm",
                                                "feverBgm",
                                                "whooshAir",
                                                "jingleAchievement",
                                                "errorBuzzer",
                                                "gatherStoredMax",
                                                "longTada",
                                                "dingaling"};

  void SetUp() override {
    // Time is static, and tests may leave its scale at 0 or 0.5.
    engine::Time::Reset();
    shell::Sound::ButtonClickGate = nullptr;
    for (const char* field : kClipFields)
      WriteWav(folder.filePath(QString::fromLatin1(field) + ".wav").toStdString(), Tone(0.5));
    WriteWav(folder.filePath("normal0.wav").toStdString(), Tone(3));
    WriteWav(folder.filePath("normal1.wav").toStdString(), Tone(3));
    sound = MakeSound();
    shell::Sound::Instance = sound.get();
    sound->Register();  // wakes with the first step, as in a scene
    // A step of zero length wakes the sound without moving time, so the music stands at 0 s when a
    // test begins.
    loop.Step(0);
  }
  // A gate may refer to a local variable of the test that set it, so it must not outlive that
  // test.
  void TearDown() override { shell::Sound::ButtonClickGate = nullptr; }

  // The result is neither registered nor published, so a test can still change its fields before
  // use.
  std::unique_ptr<shell::Sound> MakeSound() {
    auto s = std::make_unique<shell::Sound>();
    s->audioFolder = folder.path();
    for (const char* field : kClipFields)
      s->setProperty(field, QString::fromLatin1(field) + ".wav");
    s->normalBgms = {"normal0.wav", "normal1.wav"};
    return s;
  }

  // Real time passes as the loop steps.
  void Wait(double seconds) {
    // Waits in steps of 0.05 s, rounding up: 0.12 becomes three steps, 0.15 s. The small tolerance
    // keeps the rounding error of the summed steps from adding one more, so Wait(1) is 20 steps.
    for (double t = 0; t < seconds - 1e-9; t += 0.05)
      loop.Step(0.05);
  }

  // A clip playing twice at once is listed twice.
  static std::vector<std::string> Names(const engine::AudioSource& source) {
    std::vector<std::string> names;
    for (const auto& clip : source.SoundingClips())
      names.push_back(clip->Name());
    return names;
  }
  // The assigned clip is named whether or not it sounds; the name is empty when none is assigned.
  static std::string MainClip(const engine::AudioSource& source) { return source.Clip() ? source.Clip()->Name() : ""; }

  // Members are destroyed in reverse order, so the sound goes first, while its folder and the loop
  // still exist.
  engine::Loop loop;
  QTemporaryDir folder;
  std::unique_ptr<shell::Sound> sound;
};

}  // namespace kelmo::test
