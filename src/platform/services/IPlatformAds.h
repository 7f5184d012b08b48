#pragma once

#include <any>

namespace platform {

// Grants rewarded videos.
class IPlatformAds {
 public:
  virtual ~IPlatformAds() = default;

  // adContext is the value the ad layer kept for the video, handed back unchanged.
  virtual void HandleRewarded(const std::any& adContext) = 0;
};

}  // namespace platform
