/*
 * The empty Request serves as a tag: Show hands one to the ad layer, and HandleRewarded knows its
 * own videos by that type alone.
 */
#include "automation/fever/FeverVideo.h"

#include "board/features/IFeverManager.h"
#include "engine/Log.h"
#include "platform/ads/PlatformAdMobAds.h"

namespace automation {

void FeverVideo::Show() {
  if (platform::PlatformAdMobAds* ads = platform::PlatformAdMobAds::Instance) ads->TryShowRewardedAd(Request{});
}

void FeverVideo::HandleRewarded(const std::any& adContext) {
  if (!std::any_cast<Request>(&adContext)) {
    // Without a next handler the reward of another video is dropped silently.
    if (others) others->HandleRewarded(adContext);
    return;
  }
  board::IFeverManager* fever = board::IFeverManager::Current();
  if (!fever) {
    engine::Log::Warning(QStringLiteral("A fever video paid out where there is no fever."));
    return;
  }
  fever->RaiseImmediateFeverByRewardVideo();
}

}  // namespace automation
