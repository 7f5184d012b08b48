/*
 * Turns PCM data into an OpenAL buffer that lives as long as the clip. Without an open device, or
 * if OpenAL refuses the data, the clip still carries its name and length but its buffer stays 0.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
  return FromPcm(std::filesystem::path(path).stem().string(), ReadWavFile(path));
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, const PcmData& pcm) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->device_ = AudioDevice::Acquire();
  clip->name_ = std::move(name);
  clip->sampleRate_ = pcm.sampleRate;
  clip->channels_ = pcm.channels;
  clip->frames_ = pcm.Frames();
  if (clip->device_->IsOpen() && clip->frames_ > 0) {
    // Clears any earlier error, so the check below sees only alGenBuffers.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() == AL_NO_ERROR) {
      alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                   static_cast<ALsizei>(clip->frames_ * pcm.channels * 2), pcm.sampleRate);
      if (alGetError() == AL_NO_ERROR) {
        clip->buffer_ = buffer;
      } else {
        alDeleteBuffers(1, &buffer);
      }
    }
  }
  return clip;
}

AudioClip::~AudioClip() {
  // device_ is released only after this body, so the clip still holds the device here.
  if (buffer_) alDeleteBuffers(1, &buffer_);
}

}  // namespace engine
