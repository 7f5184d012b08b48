#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;
class AudioMixer;

// A bus of the mixer: sources sound through it, it sounds through its parent, and its level is one
// exposed parameter in decibels.
class AudioMixerGroup {
 public:
  const std::string& Name() const { return name_; }
  const std::string& Parameter() const { return parameter_; }
  float LevelDb() const { return levelDb_; }
  // The linear gain of this group and all its parents.
  float Gain() const;

 private:
  friend class AudioMixer;
  friend class AudioSource;
  std::string name_;
  std::string parameter_;
  float levelDb_ = 0;
  AudioMixerGroup* parent_ = nullptr;
  AudioMixer* mixer_ = nullptr;
  std::vector<AudioSource*> sources_;
};

// A tree of groups with levels in decibels. Changing a level reaches every source under it at once.
class AudioMixer {
 public:
  // At or below this level a group is silent (a level of 20 log10(0) is minus infinity).
  static constexpr float kSilentDb = -80.0f;
  static float DbToGain(float db);

  AudioMixer() = default;
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  AudioMixerGroup* AddGroup(std::string name, std::string parameter, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* FindGroup(std::string_view name) const;

  // Exposed parameters by name; false or none when no group exposes that name.
  bool SetFloat(std::string_view parameter, float db);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  void Reapply(const AudioMixerGroup* changed);
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
