/*
 * Answers each configuration question straight from the PlatformSettings in force and keeps no
 * copy, so a later PlatformSettings::Use shows in the next call.
 */
#include "platform/services/PlatformConfig.h"

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

QString PlatformConfig::GetAdMobRewardVideoAdUnitId() const {
  return PlatformSettings::Current().adUnitId;
}

QString PlatformConfig::ScreenshotAndReportFullClassName() const {
  return PlatformSettings::Current().javaReportClass;
}

QString PlatformConfig::GetFacebookAdsPlacementId() const {
  return PlatformSettings::Current().secondAdNetworkPlacementId;
}

QString PlatformConfig::ThirdAdNetworkGameId() const {
  return PlatformSettings::Current().thirdAdNetworkGameId;
}

// The case is chosen at run time, not by the build, and every runtime platform other than iPhone
// and Android falls to the web page.
QString PlatformConfig::GetUserReviewUrl() const {
  const PlatformSettings& settings = PlatformSettings::Current();
  switch (core::KelmoApplication::RuntimePlatform()) {
    case core::runtime_platform::kIPhone:
      return settings.reviewPageIos;
    case core::runtime_platform::kAndroid:
      return settings.reviewPageAndroid;
    default:
      return settings.reviewPageWeb;
  }
}

}  // namespace platform
