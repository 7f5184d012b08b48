// Kept first in the program: the device is opened here for the first time in the process.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/TestAudio.h"

namespace {

const auto* const silent = ::testing::AddGlobalTestEnvironment(new kelmo::test::SilentAudio);

TEST(AudioDevice, AMissingDeviceGivesSilenceAndOneInformationalLine) {
  QStringList infos;
  engine::Log::SetInfoEnabled(true);
  engine::Log::Sink previous;
  previous = engine::Log::SetSink([&](engine::Log::Level level, const QString& message) {
    if (level == engine::Log::Level::Info) infos << message;
    previous(level, message);
  });
  for (int scene = 0; scene < 3; ++scene) {  // each scene opens the device afresh
    auto device = engine::AudioDevice::Acquire();
    EXPECT_FALSE(device->IsOpen());
    engine::AudioSource source;
    source.PlayOneShot(kelmo::test::ToneClip("tone", 0.5));
    EXPECT_EQ(source.SoundingOneShots(), 1) << "a silent source keeps its state";
  }
  engine::Log::SetSink(previous);
  engine::Log::SetInfoEnabled(false);
  EXPECT_FALSE(engine::AudioDevice::AnyOpen());
  ASSERT_EQ(infos.size(), 1) << infos.join('\n').toStdString();
  EXPECT_EQ(infos[0], "Audio: no sound device; the game plays silently");
}

}  // namespace
