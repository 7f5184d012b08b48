#pragma once

#include "platform/services/IPlatformConfig.h"

namespace platform {

// The platform layer's settings as the service table hands them out, read from the platform
// settings of the configuration at each call.
class PlatformConfig final : public IPlatformConfig {
 public:
  QString GetAdMobRewardVideoAdUnitId() const override;
  QString ScreenshotAndReportFullClassName() const override;
  QString GetFacebookAdsPlacementId() const override;
  // None.
  QStringList FacebookAdsTestDeviceIdList() const override { return {}; }
  QString ThirdAdNetworkGameId() const override;
  bool ThirdAdNetworkUseTestMode() const override { return false; }
  bool ThirdAdNetworkUseAds() const override { return true; }
  // By the runtime platform: the iOS store page, the Android market page, else the web page.
  QString GetUserReviewUrl() const override;
};

}  // namespace platform
