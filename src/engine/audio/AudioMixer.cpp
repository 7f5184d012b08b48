/*
 * Turns decibel levels into linear gains along a tree of groups and pushes level changes out to
 * the sources underneath. A source enters its group's list through AudioSource::SetOutput;
 * SetFloat stores a level, and Reapply then has the affected sources send their gain again. No
 * gain is cached here: Gain multiplies its way up the parents on demand.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

float AudioMixer::DbToGain(float db) {
  if (!(db > kSilentDb)) return 0.0f;  // also minus infinity and NaN
  // -20 dB gives 0.1 and 0 dB gives 1; -80 dB itself has already returned as silence.
  return std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const {
  float gain = 1;
  for (const AudioMixerGroup* g = this; g; g = g->parent_)
    gain *= AudioMixer::DbToGain(g->levelDb_);
  return gain;
}

AudioMixer::~AudioMixer() {
  for (auto& group : groups_) {
    // A source may outlive the mixer, and its destructor would otherwise erase itself from a freed
    // group's list.
    for (AudioSource* source : group->sources_)
      source->output_ = nullptr;
  }
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, std::string parameter, AudioMixerGroup* parent) {
  auto group = std::make_unique<AudioMixerGroup>();
  group->name_ = std::move(name);
  group->parameter_ = std::move(parameter);
  group->parent_ = parent;
  group->mixer_ = this;
  groups_.push_back(std::move(group));
  return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& group : groups_) {
    if (group->name_ == name) return group.get();
  }
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
  for (auto& group : groups_) {
    // If two groups share a parameter name, the one added first takes the level.
    if (group->parameter_ != parameter) continue;
    group->levelDb_ = db;
    Reapply(group.get());
    return true;
  }
  return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  for (const auto& group : groups_) {
    if (group->parameter_ == parameter) return group->levelDb_;
  }
  return std::nullopt;
}

void AudioMixer::Reapply(const AudioMixerGroup* changed) {
  for (auto& group : groups_) {
    bool under = false;
    for (const AudioMixerGroup* g = group.get(); g && !under; g = g->parent_)
      under = g == changed;
    if (!under) continue;
    for (AudioSource* source : group->sources_)
      source->ApplyGain();
  }
}

}  // namespace engine
