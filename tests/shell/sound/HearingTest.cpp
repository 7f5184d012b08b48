// Listens to the game: OpenAL writes what it plays into a WAVE file, and the file is checked for sound.
#include <chrono>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"
#include "shell/sound/Sound.h"

namespace {

TEST(Hearing, AClickPlayedThroughTheSoundCardIsHeard) {
  QTemporaryDir dir;
  const QString heard = dir.filePath("heard.wav");
  QFile config(dir.filePath("alsoft.conf"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QStringLiteral("[general]\nchannels=stereo\nfrequency=44100\nsample-type=int16\n[wave]\nfile=%1\n")
                   .arg(heard)
                   .toUtf8());
  config.close();
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("ALSOFT_CONF", config.fileName().toLocal8Bit().constData(), 1);

  {
    shell::Sound sound;
    sound.buttonClick = "buttonClick.wav";
    sound.snap = "snap.wav";
    shell::Sound::Instance = &sound;
    if (!engine::AudioDevice::AnyOpen()) GTEST_SKIP() << "this OpenAL cannot write its output to a file";
    ASSERT_NE(sound.GetClip(shell::Sound::Clip::ButtonClick), nullptr);
    shell::Sound::PlayButtonClick();
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    shell::Sound::PlaySnap();  // over the click's tail
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  }  // the last sound gone, the device closes and the file is finished
  ASSERT_FALSE(engine::AudioDevice::AnyOpen());

  const engine::PcmData pcm = engine::ReadWavFile(heard.toStdString());
  ASSERT_GT(pcm.Frames(), pcm.sampleRate / 4) << "about half a second of output";
  // The loudest 20 ms must be plainly audible, and nothing may clip.
  const auto window = static_cast<int64_t>(pcm.sampleRate / 50) * pcm.channels;
  double loudest = 0;
  int peak = 0;
  for (int64_t start = 0; start + window <= static_cast<int64_t>(pcm.samples.size()); start += window) {
    double sum = 0;
    for (int64_t i = start; i < start + window; ++i) {
      sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
      peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[i])));
    }
    loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)) / 32768.0);
  }
  EXPECT_GT(20 * std::log10(loudest), -30) << "the click is heard";
  EXPECT_LT(peak, 32000) << "and does not clip";
}

}  // namespace
