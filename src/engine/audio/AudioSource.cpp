/*
 * Plays clips through voices, one for the main clip and a small pool for one-shots, each with its
 * own clip, timing and, where one could be made, OpenAL source. Play and PlayOneShot both go
 * through Start, which halts the voice, records its state and then drives OpenAL if there is an
 * open device and a buffer. A voice without an OpenAL source runs on Time::realtimeSinceStartup
 * instead, so Sounding and PlaybackSeconds each have two branches. A voice's gain is the source
 * volume times the mixer gain times its own scale.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

AudioSource::AudioSource() : device_(AudioDevice::Acquire()) {}

AudioSource::~AudioSource() {
  // Leaves the mixer group's list first, so no group keeps a pointer to a dead source. The device
  // is still held while this body runs, so the context is there for the deletes below.
  SetOutput(nullptr);
  Halt(main_);
  if (main_.al) alDeleteSources(1, &main_.al);
  for (Voice& voice : layers_) {
    Halt(voice);
    if (voice.al) alDeleteSources(1, &voice.al);
  }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the current clip again does not interrupt it.
  if (clip == clip_) return;
  Halt(main_);
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (main_.playing) {
    main_.looping = loop;
    if (main_.al) alSourcei(main_.al, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
  // Sounding divides by the pitch, so zero and negative values are raised to 0.01.
  pitch_ = std::max(pitch, 0.01f);
  if (main_.al) alSourcef(main_.al, AL_PITCH, pitch_);
  for (Voice& voice : layers_) {
    if (voice.al) alSourcef(voice.al, AL_PITCH, pitch_);
  }
}

void AudioSource::SetOutput(AudioMixerGroup* group) {
  // The old group must drop this source before output_ changes, or it would go on reapplying gain
  // to it.
  if (output_) std::erase(output_->sources_, this);
  output_ = group;
  if (output_) output_->sources_.push_back(this);
  ApplyGain();
}

float AudioSource::EffectiveGain() const {
  return volume_ * (output_ ? output_->Gain() : 1.0f);
}

void AudioSource::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    Stop();
  } else if (playOnEnable_) {
    Play();
  }
}

void AudioSource::Play() {
  if (!enabled_ || !clip_) return;
  Start(main_, clip_, loop_, 1);
}

void AudioSource::Stop() {
  Halt(main_);
  for (Voice& voice : layers_)
    Halt(voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!enabled_ || !clip) return;
  Voice* free = nullptr;
  for (Voice& voice : layers_) {
    // A one-shot that has run out keeps its playing flag and clip until its voice is reused or
    // halted, so the search asks Sounding and not the flag.
    if (!Sounding(voice)) {
      free = &voice;
      break;
    }
  }
  // Growing the vector may move the voices, so the pointer is taken only from the new element and
  // not kept after this call.
  if (!free && static_cast<int>(layers_.size()) < kMaxLayeredVoices) free = &layers_.emplace_back();
  if (!free) {
    free = &*std::min_element(layers_.begin(), layers_.end(),
                              [](const Voice& a, const Voice& b) { return a.startedAtSec < b.startedAtSec; });
  }
  Start(*free, std::move(clip), false, volumeScale);
}

bool AudioSource::IsPlaying() const {
  return Sounding(main_);
}

double AudioSource::PlaybackSeconds() const {
  if (!Sounding(main_)) return 0;
  if (main_.al) {
    ALfloat seconds = 0;
    alGetSourcef(main_.al, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  // At pitch 2, three seconds after the start, the position is 6 s; in a looping 4 s clip that
  // wraps to 2 s.
  const double seconds = (Time::realtimeSinceStartup - main_.startedAtSec) * pitch_;
  const double length = main_.clip->LengthSeconds();
  return main_.looping && length > 0 ? std::fmod(seconds, length) : seconds;
}

std::vector<std::shared_ptr<const AudioClip>> AudioSource::SoundingClips() const {
  std::vector<const Voice*> layers;
  for (const Voice& voice : layers_) {
    if (Sounding(voice)) layers.push_back(&voice);
  }
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Voice* a, const Voice* b) { return a->startedAtSec < b->startedAtSec; });
  std::vector<std::shared_ptr<const AudioClip>> clips;
  if (Sounding(main_)) clips.push_back(main_.clip);
  for (const Voice* voice : layers)
    clips.push_back(voice->clip);
  return clips;
}

int AudioSource::SoundingOneShots() const {
  return static_cast<int>(
      std::count_if(layers_.begin(), layers_.end(), [this](const Voice& v) { return Sounding(v); }));
}

bool AudioSource::Sounding(const Voice& voice) const {
  // The flag only says the voice was started and not halted; whether it has run out is decided
  // below.
  if (!voice.playing) return false;
  if (voice.al) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.al, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  if (voice.looping) return true;
  // A 4 s clip at pitch 2 ends 2 s after its start. The current pitch is applied to the whole
  // clip, even if it changed on the way.
  return Time::realtimeSinceStartup < voice.startedAtSec + voice.clip->LengthSeconds() / pitch_;
}

void AudioSource::Start(Voice& voice, std::shared_ptr<const AudioClip> clip, bool looping, float volumeScale) {
  // OpenAL refuses a new buffer on a source that is playing, so the voice is stopped and emptied
  // first.
  Halt(voice);
  voice.clip = std::move(clip);
  voice.looping = looping;
  voice.volumeScale = volumeScale;
  voice.startedAtSec = Time::realtimeSinceStartup;
  voice.playing = true;
  // The state above is set before this exit, so a voice that has no OpenAL source still runs its
  // course by the clock.
  if (!device_->IsOpen() || !voice.clip->Buffer()) return;
  if (!voice.al) {
    // Clears any earlier error, so the check below reports on alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return;  // out of voices: this one stays silent
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    voice.al = source;
  }
  alSourcei(voice.al, AL_BUFFER, static_cast<ALint>(voice.clip->Buffer()));
  alSourcei(voice.al, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
  alSourcef(voice.al, AL_PITCH, pitch_);
  ApplyGain(voice);
  alSourcePlay(voice.al);
}

void AudioSource::Halt(Voice& voice) {
  if (voice.al) {
    // The stop has to come first: a buffer can't be detached from a playing source.
    alSourceStop(voice.al);
    alSourcei(voice.al, AL_BUFFER, 0);  // lets the clip's buffer go
  }
  voice.playing = false;
  voice.clip.reset();
}

void AudioSource::ApplyGain() {
  ApplyGain(main_);
  for (Voice& voice : layers_)
    ApplyGain(voice);
}

void AudioSource::ApplyGain(Voice& voice) {
  if (voice.al) alSourcef(voice.al, AL_GAIN, EffectiveGain() * voice.volumeScale);
}

}  // namespace engine
