#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <QString>

#include "engine/Log.h"

namespace engine {

namespace {
std::weak_ptr<AudioDevice>& Shared() {
  static std::weak_ptr<AudioDevice> shared;
  return shared;
}
// The outcome is told once per process, however often the device is reopened between scenes.
bool& Told() {
  static bool told = false;
  return told;
}
// A machine without a sound device is not asked again at every scene.
bool& FoundNone() {
  static bool none = false;
  return none;
}
}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Acquire() {
  if (auto device = Shared().lock()) return device;
  std::shared_ptr<AudioDevice> device(new AudioDevice());
  Shared() = device;
  return device;
}

bool AudioDevice::AnyOpen() {
  const auto device = Shared().lock();
  return device && device->IsOpen();
}

struct AudioDevice::Open {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice() {
  if (ALCdevice* device = FoundNone() ? nullptr : alcOpenDevice(nullptr)) {
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context && alcMakeContextCurrent(context) == ALC_TRUE) {
      // Every source sits on the listener: no distance fading, no panning of mono clips.
      alDistanceModel(AL_NONE);
      const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
      name_ = name ? name : "";
      open_ = std::make_unique<Open>(Open{device, context});
    } else {
      if (context) alcDestroyContext(context);
      alcCloseDevice(device);
    }
  }
  FoundNone() = !IsOpen();
  if (!Told()) {
    Told() = true;
    Log::Info(IsOpen() ? QStringLiteral("Audio: playing through '%1'").arg(QString::fromStdString(name_))
                       : QStringLiteral("Audio: no sound device; the game plays silently"));
  }
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(open_->context);
  alcCloseDevice(open_->device);
}

}  // namespace engine
