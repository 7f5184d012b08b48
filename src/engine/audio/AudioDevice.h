#pragma once

#include <memory>
#include <string>

namespace engine {

// The process's sound output: one OpenAL device with one context, shared by every clip and source and
// closed when the last of them is gone. Without an output device the game plays silently for the rest
// of the process: clips and sources keep their state and timing, and nothing is heard.
class AudioDevice {
 public:
  // The open device, opening it on first use. Never null; `IsOpen` tells whether anything is heard.
  static std::shared_ptr<AudioDevice> Acquire();
  // Whether a device is open now, without opening one.
  static bool AnyOpen();

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsOpen() const { return open_ != nullptr; }
  const std::string& Name() const { return name_; }

 private:
  AudioDevice();

  struct Open;  // the OpenAL handles, kept out of this header
  std::unique_ptr<Open> open_;
  std::string name_;
};

}  // namespace engine
