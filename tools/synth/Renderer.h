#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace synth {

// Rendered sound: interleaved samples in -1..1.
struct Rendered {
  int sampleRate = 44100;
  int channels = 1;
  bool loops = false;
  double normaliseGain = 1;  // what the mix was multiplied by to reach its level
  std::vector<float> samples;

  int64_t Frames() const { return static_cast<int64_t>(samples.size()) / channels; }
};

// Plays every note of the score, adds the echo, and normalises the peak to the score's level. A looping
// score is exactly one loop long, with the notes and echoes that ring past its end carried round to its
// start, so that it repeats without a seam. Throws std::runtime_error when the score renders to silence.
Rendered Render(const Score& score);

// 16-bit samples with a light, repeatable dither.
std::vector<int16_t> Quantise(const Rendered& sound);

// The start of a note in seconds, with the score's swing.
double BeatsToSeconds(const Score& score, double beats);

}  // namespace synth
