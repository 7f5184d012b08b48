#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioDevice;
class AudioMixerGroup;

// A player of clips: one main clip (played, looped, stopped) and up to `kMaxLayeredVoices` one-shots
// layered over it, all at the source's volume and pitch and through its mixer group. A disabled source
// is silent and plays nothing; enabling it starts its clip from the beginning when it plays on enable.
// Without a sound device the source keeps the same state, and a clip ends when its length has passed
// on the loop's real-time clock.
class AudioSource {
 public:
  static constexpr int kMaxLayeredVoices = 8;

  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // The main clip. Changing it stops the main clip that is playing; one-shots go on.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  void SetPlayOnEnable(bool playOnEnable) { playOnEnable_ = playOnEnable; }
  bool PlayOnEnable() const { return playOnEnable_; }
  // 0..1, applied to everything the source plays.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Playback speed and pitch together; 1 is the clip as recorded.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  void SetOutput(AudioMixerGroup* group);
  AudioMixerGroup* Output() const { return output_; }
  // Volume times the levels of the mixer groups above the source.
  float EffectiveGain() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  // Starts the main clip from the beginning.
  void Play();
  // Stops the main clip and every one-shot.
  void Stop();
  // Plays `clip` once over whatever is playing; the oldest one-shot gives way when all voices are busy.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

  // Whether the main clip is playing, and how far into it (0 when it is not).
  bool IsPlaying() const;
  double PlaybackSeconds() const;
  // Clips sounding now: the main clip first, then the one-shots from the oldest.
  std::vector<std::shared_ptr<const AudioClip>> SoundingClips() const;
  int SoundingOneShots() const;

 private:
  friend class AudioMixer;

  struct Voice {
    unsigned al = 0;  // OpenAL source name, 0 when silent
    std::shared_ptr<const AudioClip> clip;
    double startedAtSec = 0;  // loop real time
    float volumeScale = 1;
    bool looping = false;
    bool playing = false;
  };

  bool Sounding(const Voice& voice) const;
  void Start(Voice& voice, std::shared_ptr<const AudioClip> clip, bool looping, float volumeScale);
  void Halt(Voice& voice);
  void ApplyGain();
  void ApplyGain(Voice& voice);

  std::shared_ptr<AudioDevice> device_;
  std::shared_ptr<const AudioClip> clip_;
  AudioMixerGroup* output_ = nullptr;
  Voice main_;
  std::vector<Voice> layers_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnEnable_ = false;
  bool enabled_ = true;
};

}  // namespace engine
