#pragma once

#include <any>
#include <memory>

#include "platform/services/IPlatformAds.h"

namespace automation {

// The fever video: a rewarded video whose reward is a fever at once, paying at least the best fever on
// record. `Show` asks the ad layer for it; as the ad layer's reward handler it pays fever videos and
// hands every other video to `others`, when there is one.
class FeverVideo : public platform::IPlatformAds {
 public:
  // What the ad layer keeps for the video and hands back with the reward.
  struct Request {};

  static void Show();
  void HandleRewarded(const std::any& adContext) override;

  std::shared_ptr<platform::IPlatformAds> others;
};

}  // namespace automation
