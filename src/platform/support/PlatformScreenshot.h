#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/Component.h"

namespace platform {

// The screenshot-share button: after the frame is drawn, reads the window's picture, encodes it as
// PNG and hands it to the platform's share function, then tells the subscribers.
class PlatformScreenshot : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // Subscribers to "a screenshot was shared"; adding and removing is safe from any thread.
  class ScreenShotEvent {
   public:
    using Id = uint64_t;
    Id Add(std::function<void()> handler);
    void Remove(Id id);
    void Raise();

   private:
    std::mutex mutex_;
    std::vector<std::pair<Id, std::function<void()>>> handlers_;
    Id nextId_ = 1;
  };
  static ScreenShotEvent screenShotEvent;

  Q_INVOKABLE void SharePngByteArrayOnUiThread();

 private:
  engine::Routine ShareAfterFrame();
};

}  // namespace platform
