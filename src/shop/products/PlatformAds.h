#pragma once

#include <any>

#include "core/tables/ShopProductData.h"
#include "platform/ads/KelmoAdContext.h"
#include "platform/services/IPlatformAds.h"

namespace shop {

class IShopRow;

// The game's side of the rewarded videos: what a watched video pays, by the video it was. The fever
// video, the big-gem video and the double-ticket video pay gems through the claim dialog (the last
// also a ticket), the tile game's coin video a stage without a coin; the fever video then starts a
// fever. The service table holds one as the ad layer's reward handler.
class PlatformAds : public platform::IPlatformAds {
 public:
  // Anything but a KelmoAdContext is refused with an error and pays nothing.
  void HandleRewarded(const std::any& adContext) override;
  // Pays the video of `product` to `row`, which may be gone.
  static void HandleRewarded(IShopRow* row, const core::ShopProductData& product);

  // Shows a rewarded video for `context` and pays when it was watched: through the ad layer when the
  // scene has one, through a pretend dialog when the game runs as inside the editor, and at once
  // where there is no ad layer at all.
  static void ShowRewardedVideo(platform::KelmoAdContext context);
};

}  // namespace shop
