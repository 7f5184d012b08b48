/*
 * Declares the read-only settings that the platform layer queries through an abstract interface; a
 * concrete class has to implement every getter.
 */
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace platform {

// Settings of the platform layer: ad ids and addresses.
class IPlatformConfig {
 public:
  virtual ~IPlatformConfig() = default;

  virtual QString GetAdMobRewardVideoAdUnitId() const = 0;
  virtual QString ScreenshotAndReportFullClassName() const = 0;
  virtual QString GetFacebookAdsPlacementId() const = 0;
  virtual QStringList FacebookAdsTestDeviceIdList() const = 0;
  virtual QString ThirdAdNetworkGameId() const = 0;
  // Test mode and the use of ads are separate answers, so neither flag can be derived from the
  // other.
  virtual bool ThirdAdNetworkUseTestMode() const = 0;
  virtual bool ThirdAdNetworkUseAds() const = 0;
  virtual QString GetUserReviewUrl() const = 0;
};

}  // namespace platform
