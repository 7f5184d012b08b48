#pragma once

#include "platform/services/IPlatformText.h"

namespace platform {

// The platform layer's texts in the current language, for the service table's `text`.
class PlatformTexts final : public IPlatformText {
 public:
  QString Str_InternetRequiredForAds() const override;
  QString Str_AdsAborted() const override;
  QString Str_AdMobError() const override;
  QString Str_FacebookAdsError() const override;
  QString Str_SearchingAds() const override;
  QString ConfirmMessage() const override;
  QString LoginErrorMessage() const override;
  QString LoginErrorTitle() const override;
  // "..." while the game tables are not loaded yet.
  QString GetNetworkTimeQueryProgressText(int oneBasedIndex, int totalCount) const override;
};

}  // namespace platform
