#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

// A sound file that cannot be read: the message names the reason (and the file, when read from one).
class AudioFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a RIFF WAVE file of 16-bit PCM, mono or stereo, at any rate. Chunks it does not need are skipped.
PcmData ReadWav(std::span<const std::byte> bytes);
PcmData ReadWavFile(const std::string& path);

}  // namespace engine
