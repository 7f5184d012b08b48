#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit samples at a sample rate.
struct PcmData {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;

  int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
  double LengthSeconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

}  // namespace engine
