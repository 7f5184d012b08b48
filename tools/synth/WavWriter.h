#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// Writes 16-bit PCM as a RIFF WAVE file, through a temporary file so that a failed write leaves no
// half file behind for the build to take as done. Throws std::runtime_error on failure.
void WriteWav(const std::string& path, int sampleRate, int channels, const std::vector<int16_t>& samples);

}  // namespace synth
