#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

class AudioDevice;

// A sound held whole in memory, ready to play on any number of sources at once. Immutable once made.
class AudioClip {
 public:
  // Reads a 16-bit PCM WAVE file; throws `AudioFileError` naming the file and the reason.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  static std::shared_ptr<const AudioClip> FromPcm(std::string name, const PcmData& pcm);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  int64_t Frames() const { return frames_; }
  double LengthSeconds() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0; }

  // The OpenAL buffer, 0 when nothing is heard.
  unsigned Buffer() const { return buffer_; }

 private:
  AudioClip() = default;

  std::shared_ptr<AudioDevice> device_;
  std::string name_;
  int sampleRate_ = 0;
  int channels_ = 0;
  int64_t frames_ = 0;
  unsigned buffer_ = 0;
};

}  // namespace engine
