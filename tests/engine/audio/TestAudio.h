#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PcmData.h"

namespace kelmo::test {

// Keeps audio tests quiet on machines with speakers and alike on machines without: OpenAL is given
// an output driver that does not exist, so every clip plays silently on the loop's clock.
class SilentAudio : public ::testing::Environment {
 public:
  void SetUp() override { setenv("ALSOFT_DRIVERS", "kelmo-tests-play-silently", 1); }
};

// A soft sine tone of `seconds`.
inline engine::PcmData Tone(double seconds, int channels = 1, int sampleRate = 22050) {
  engine::PcmData pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = channels;
  const auto frames = static_cast<size_t>(seconds * sampleRate);
  for (size_t i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / sampleRate));
    for (int c = 0; c < channels; ++c)
      pcm.samples.push_back(v);
  }
  return pcm;
}

inline std::shared_ptr<const engine::AudioClip> ToneClip(const std::string& name, double seconds) {
  return engine::AudioClip::FromPcm(name, Tone(seconds));
}

// The bytes of a 16-bit PCM WAVE file.
inline std::vector<char> WavBytes(const engine::PcmData& pcm) {
  std::vector<char> out;
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
      out.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  const auto data = static_cast<uint32_t>(pcm.samples.size() * 2);
  tag("RIFF");
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(static_cast<uint32_t>(pcm.channels), 2);
  put(static_cast<uint32_t>(pcm.sampleRate), 4);
  put(static_cast<uint32_t>(pcm.sampleRate * pcm.channels * 2), 4);
  put(static_cast<uint32_t>(pcm.channels * 2), 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  for (int16_t s : pcm.samples)
    put(static_cast<uint16_t>(s), 2);
  return out;
}

inline void WriteWav(const std::string& path, const engine::PcmData& pcm) {
  const std::vector<char> bytes = WavBytes(pcm);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kelmo::test
